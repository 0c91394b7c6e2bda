/*
 * Turns fiscal printers and their log entries into report lines. BuscaDados searches the ECFs that
 * match the filter; without log fields it adds one line for each, otherwise it searches the log by
 * the ECF's serial number and adds one line per entry. The current line's data sits in
 * m_emissorECF and m_registro, read by AdicionaCampo and AdicionaCampoSubordinado respectively, so
 * both must be set before AdicionaRegistro. A negative status ends the run and is returned.
 */
#include "vbnucleo/fiscais/QHRelatorioLogCOO.h"

#include <cstring>

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/TextosRelatorio.h"
#include "vbnucleo/registros/QHDadosFiltroRelLogCOO.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"

using namespace textosrelatorio;

// Only the three amounts, 209 to 211, are numeric to the report; the counters from 212 on are text
// although they hold numbers.
uint16_t CQHRelatorioLogCOO::TipoCampo(uint16_t codigo) {
    return codigo >= 209 && codigo <= 211 ? kTipoValor : kTipoTexto;
}

long CQHRelatorioLogCOO::BuscaDados() {
    m_registrosPorIndice = false;
    m_possuiCampoSubordinado = false;
    for (const uint16_t codigo : CamposEscolhidos())
        if (codigo >= 200) m_possuiCampoSubordinado = true;

    const auto* filtro = Filtro<CQHDadosFiltroRelLogCOO>();
    _REG_QH_FILTRO_EMISSOR_ECFPS buscaECF{};
    buscaECF.PonteiroFilial = filtro->GetPonteiroFilial();
    buscaECF.PonteiroECF = filtro->GetPonteiroEmissorECF();
    T_Lista<CQHDadosEmissorECF> emissores;
    CQHBufferDados* conexao = GetConexoes();
    long status = conexao->BuscaEmissorECF(buscaECF, &emissores, 1);
    if (status < 0) return status;

    for (int e = 0; e < emissores.GetQuantidade(); ++e) {
        // The previous ECF may have left its last entry in m_registro and the subordinate flag on,
        // so both are reset before this ECF's first line.
        m_registro.Limpar();
        m_linhaSubordinada = false;
        m_emissorECF = emissores.GetRef(e);
        // With no log field chosen the log is not searched at all, and an ECF gets its line
        // whether or not it has entries.
        if (!m_possuiCampoSubordinado) {
            if ((status = AdicionaRegistro()) < 0) return status;
            continue;
        }
        _REG_QH_FILTRO_LOG_COOPS buscaLog{};
        buscaLog.DataInicial = filtro->GetDataInicial();
        buscaLog.DataFinal = filtro->GetDataFinal();
        // At most 30 characters of the serial are copied. memcpy adds no terminator; the bytes
        // after a shorter serial, such as one of 20 characters, are zero because buscaLog was
        // zero-initialised.
        const std::string serial = m_emissorECF.GetNumeroSerial().substr(0, 30);
        std::memcpy(buscaLog.NumeroSerial, serial.data(), serial.size());
        T_Lista<CQHDadosControleEmissorECF> registros;
        if ((status = conexao->BuscaLogCOO(buscaLog, &registros)) < 0) return status;
        // An empty result runs no pass, so the ECF adds nothing to the report.
        for (int i = 0; i < registros.GetQuantidade(); ++i) {
            // From the second entry on the ECF's fields are blanked. This may only happen after
            // the serial was taken for the search; the next ECF is copied afresh from emissores.
            // When subordinate lines are off, the ECF's data stays and is repeated beside each
            // entry.
            if (i > 0 && m_utilizaLinhaSubordinada) {
                m_emissorECF.Limpar();
                m_linhaSubordinada = true;
            }
            m_registro = registros.GetRef(i);
            if ((status = AdicionaRegistro()) < 0) return status;
        }
    }
    return status;
}

long CQHRelatorioLogCOO::AdicionaCampo(uint16_t codigo, int32_t) {
    switch (codigo) {
        case 101:
            AdicionaString(codigo, m_emissorECF.GetCodigo(), 26);
            break;
        case 102:
            AdicionaString(codigo, m_emissorECF.GetNumeroSerial(), 26);
            break;
        case 103:
            AdicionaString(codigo, Numero(m_emissorECF.GetNroCaixa()), 16);
            break;
        case 104:
            AdicionaString(codigo, m_emissorECF.GetMarca(), 52);
            break;
        case 105:
            AdicionaString(codigo, m_emissorECF.GetModelo(), 52);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}

// Renders one field of the log entry in m_registro. Codes 203 to 207 have no case here and, like
// other unknown codes, go to AdicionaVazio.
long CQHRelatorioLogCOO::AdicionaCampoSubordinado(uint16_t codigo, int32_t) {
    const CQHDadosControleEmissorECF& r = m_registro;
    switch (codigo) {
        case 201:
            // An entry may have a zero date, which is shown as empty text.
            AdicionaString(codigo, DataOuVazio(r.GetDataRegistro()), 12);
            break;
        case 202:
            AdicionaString(codigo, HoraOuVazio(r.GetHoraRegistro()), 12);
            break;
        case 208:
            AdicionaString(codigo, GetNomeEventoECF(static_cast<int16_t>(r.GetTipoOperacao())), 52);
            break;
        case 209:
            AdicionaString(codigo, Valor(2, r.GetGrandeTotal()), 26);
            break;
        case 210:
            AdicionaString(codigo, Valor(2, r.GetVendaBrutaAtual()), 26);
            break;
        case 211:
            AdicionaString(codigo, Valor(2, r.GetVendaBrutaUltimaRedZ()), 26);
            break;
        case 212:
            // No width is given for the counters, so 57 is shown as "57", not padded as in the
            // coupon report.
            AdicionaString(codigo, Numero(r.GetNumeroCOO()), 8);
            break;
        case 213:
            AdicionaString(codigo, Numero(r.GetNumeroCCF()), 8);
            break;
        case 214:
            AdicionaString(codigo, Numero(r.GetNumeroCDC()), 8);
            break;
        case 215:
            AdicionaString(codigo, Numero(r.GetNumeroCRO()), 8);
            break;
        case 216:
            AdicionaString(codigo, Numero(r.GetNumeroGNF()), 8);
            break;
        case 217:
            AdicionaString(codigo, Numero(r.GetNumeroGRG()), 8);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}
