#pragma once
// The printer information dialog (12145) without its window: what the fiscal
// printer says about itself and the last entry of the control log, as the
// twelve texts of the dialog. A driver call that fails leaves its text empty.

#include <cstdint>
#include <string>

#include "plataforma/RegistrosVbDriver.h"

class CQHConexaoImpressora;
class CQHDadosControleEmissorECF;

class ModeloInformacoesImpressora {
public:
    static constexpr int IDD = 12145;
    static constexpr int IDC_IMPRESSORA = 13394;
    static constexpr int IDC_DESCRICAO_ULTIMO_COO = 13396;
    static constexpr int IDC_DATA_ULTIMA_Z = 13397;
    static constexpr int IDC_NUMERO_SERIE = 13398;
    static constexpr int IDC_TIPO = 13399;
    static constexpr int IDC_DATA_HORA_ATUAL = 13401;
    static constexpr int IDC_DATA_ULTIMO_COO = 13404;
    static constexpr int IDC_NUMERO_CAIXA = 13405;
    static constexpr int IDC_NUMERO_LOJA = 13406;
    static constexpr int IDC_HORARIO_VERAO = 13409;
    static constexpr int IDC_VERSAO_FIRMWARE = 13413;
    static constexpr int IDC_MODO_OPERACAO = 13415;

    // What the printer answered; each `tem` flag false when its call failed.
    struct Respostas {
        bool temMarca = false;
        std::string marca, modelo, tipo;
        bool temSerie = false;
        std::string serie;
        bool temFirmware = false;
        std::string firmware;
        bool temCaixa = false;
        unsigned long caixa = 0;
        bool temLoja = false;
        unsigned long loja = 0;
        char modo = 0;  // 0 when the call failed
        bool temFlags = false;
        bool horarioVerao = false;
        bool temDataAtual = false;
        REG_VBDRIVER_DATA_HORA dataAtual{};
        bool temUltimaZ = false;
        REG_VBDRIVER_DATA_HORA ultimaZ{};
        // The last control-log entry (zeros when there is none).
        uint32_t dataControle = 0;
        uint32_t cooControle = 0;
        int16_t tipoOperacao = 0;
    };

    struct Textos {
        std::string impressora, serie, firmware, tipo, caixa, loja, modo, horarioVerao,
            dataHoraAtual, dataUltimaZ, ultimoCOO, descricaoUltimoCOO;
    };

    // Asks the printer, in the order of the dialog (null: nothing answered).
    static Respostas Le(CQHConexaoImpressora* conexao, const CQHDadosControleEmissorECF& controle);
    static Textos Formata(const Respostas& r);
};
