#pragma once
// The "Vendas do Período" dialog's logic without a window: the check of its
// inputs, its parameter records and the making of the file, the Ato Cotepe
// 09/08 EFD by the generator in this process or the Convenio 57/95 file by
// the data access (the server and the ERP). At the till the dialog's
// connection is the local base, which has neither: with a server session of
// the same identity the file comes from a server connection of its own.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHParametrosArquivosFiscais.h"
#include "vbnucleo/sped/QHGeradorArquivoCotepe0908.h"

class CQHBaseParaRotinas;
class CQHBufferDados;

class LogicaVendasPeriodo {
public:
    static constexpr uint32_t IDD = 12160;
    static constexpr int IDC_FILIAL = 13536;
    static constexpr int IDC_ROTULO_FILIAL = 13542;
    static constexpr int IDC_DATA_INICIAL = 13537;
    static constexpr int IDC_DATA_FINAL = 13538;
    static constexpr int IDC_COTEPE = 13539;
    static constexpr int IDC_CONVENIO = 13540;
    static constexpr int IDC_PERFIL = 13547;
    static constexpr int IDC_FINALIDADE = 13548;

    // What the operator chose; -1 for a combo with no entry chosen, dates
    // yyyymmdd (0 empty).
    struct Escolha {
        uint32_t filial = 0;
        uint32_t dataInicial = 0;
        uint32_t dataFinal = 0;
        bool convenio = false;
        int perfil = -1;
        int finalidade = -1;
    };
    struct Recusa {
        int32_t mensagem = 0;
        int controle = 0;
        bool Aceito() const { return mensagem == 0; }
    };

    // "Perfil" and "Finalidade" entries, in order; the item value of an entry.
    static constexpr const char* kPerfis[] = {"A", "B"};
    static constexpr const char* kFinalidades[] = {"0 - Remessa do arquivo original",
                                                   "1 - Remessa do arquivo substituto"};
    static uint8_t ValorPerfil(int entrada) { return entrada == 1 ? 'B' : 'A'; }
    static uint8_t ValorFinalidade(int entrada) { return entrada == 1 ? 1 : 0; }

    // 102 no branch (focus to it), 148 final date before the initial one,
    // 961 dates of two months (both files are monthly); then, for Cotepe 09/08 only, 390 no
    // profile, 391 no purpose. Empty dates pass.
    static Recusa ValidaDados(const Escolha& e);
    static CQHGeradorArquivoCotepe0908::REG_PARAMETROS ParametrosCotepe(const Escolha& e);
    // Convention 3, nature 3, purpose 1 and the laudo number.
    static _REG_QH_PARAMETROS_CONVENIO_5795PS ParametrosConvenio(const Escolha& e);

    // Makes the file after a passed check; true with an existing file's name
    // (the dialog shows 191). False after the warning shown here.
    static bool Gera(CQHBaseParaRotinas& dono, const Escolha& e, std::string& nome);

    // The end of a file the data access makes: true only for a status of 0
    // or more with a name of an existing file; otherwise the access's own
    // warning (the local base's "not offered") or falha is shown.
    static bool ArquivoDoAcesso(CQHBufferDados* conexoes, long status, const std::string& nome,
                                int32_t falha);
};
