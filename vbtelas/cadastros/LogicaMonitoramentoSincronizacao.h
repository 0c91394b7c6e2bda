#pragma once
// The synchronisation monitor (12173) without a window: what the right side
// shows for the till chosen in the tree, read from the server's monitoring
// record of that till. Read only; it computes and marks nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosMonitoramentoSincronizacao.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/cadastros/QHDadosVersaoCadastro.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHBufferDados;

class LogicaMonitoramentoSincronizacao {
public:
    static constexpr uint32_t IDD = 12173;
    static constexpr int IDC_ARVORE = 13666, IDC_GRADE = 13667, IDC_FILIAL = 13680,
                         IDC_ROTULO_FILIAL = 13670, IDC_MUNICIPIO = 13682, IDC_UF = 13681,
                         IDC_ECF = 13683, IDC_ROTULO_ECF = 13676, IDC_CAIXA = 13684,
                         IDC_SERIAL = 13685, IDC_DATA_SINCRONIZACAO = 13678,
                         IDC_HORA_SINCRONIZACAO = 13679, IDC_DATA_MAPA = 13689;
    static constexpr int32_t kFalhaBusca = 384950;

    // The filter of one till: only its ECF pointer (no branch condition).
    static _REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS Filtro(uint32_t ecf);

    // The right side.
    uint32_t ecf = 0;
    uint32_t filial = 0;
    uint32_t caixa = 0;
    std::string municipio, serial, uf;
    std::string dataSincronizacao, horaSincronizacao, dataMapa;
    T_Lista<CQHDadosVersaoCadastro> versoes;

    void Limpar();
    // A tree selection: nothing, the root or a branch clears; a till asks
    // for its record. The status of the search (negative: fatal).
    long Seleciona(bool temItem, bool temFilhos, uint32_t dadoItem, CQHBufferDados* conexoes);
    // Shows one monitoring record (ECF and branch read through the cache).
    void SetDados(const CQHDadosMonitoramentoSincronizacao& registro, CQHBufferDados* conexoes);
    // Both set: dd/mm/yyyy and hh:mm:ss; either 0: both empty.
    void SetDataHoraUltimaSincronizacao(uint32_t data, uint32_t hora);
    void SetDataUltimoMapaResumo(uint32_t data);
    // The nine groups, a zero date or time formatted like any other.
    void SetDadosGrid(const CQHDadosMonitoramentoSincronizacao& registro);

    // The grid's columns and cell texts.
    static const std::vector<ColunaRegistro>& Colunas();
    static bool TextoColuna(const CQHDadosVersaoCadastro& r, int indice, std::string& texto);
};

// The grid "Versão da Base" over the monitor's list (not owned).
class CQHGridMonitoramentoSincronizacao : public CQHGridLista<CQHDadosVersaoCadastro> {
public:
    CQHGridMonitoramentoSincronizacao(wxWindow* pai, wxWindowID id)
        : CQHGridLista(pai, id, "GridMonitoramentoSincronizacao",
                       LogicaMonitoramentoSincronizacao::Colunas()) {}

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosVersaoCadastro* r = Registro(registro);
        return r && LogicaMonitoramentoSincronizacao::TextoColuna(*r, indice, texto);
    }
};
