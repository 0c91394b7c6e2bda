/*
 * Fetches the maps that a filter selects and turns each into report lines, keeping the line being
 * built in members. BuscaDados first derives read flags from the chosen fields, then for each map
 * fills the member records and calls AdicionaRegistro once per line. The field methods only format
 * what those members hold at that moment, so the records must be filled or cleared before
 * AdicionaRegistro runs. A negative status ends the run at once and is returned.
 */
#include "vbnucleo/fiscais/QHRelatorioMapaResumo.h"

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/TextosRelatorio.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"

using namespace textosrelatorio;

// A new column needs its code both here and in the matching switch. The counters 107 to 110 and
// 112 count as text although they are numbers, so 108 is kTipoTexto while 101, 201 and 302 are
// kTipoValor. Code 111 is cut out of the range; AdicionaCampo has no case for it.
uint16_t CQHRelatorioMapaResumo::TipoCampo(uint16_t codigo) {
    if ((codigo >= 104 && codigo <= 119 && codigo != 111) || codigo == 303) return kTipoTexto;
    // Money columns, and every code no table lists.
    return kTipoValor;
}

long CQHRelatorioMapaResumo::BuscaDados() {
    m_registrosPorIndice = false;
    m_lerFilial = false;
    m_lerEmissorECF = false;
    m_possuiCampoSubordinado = false;
    // The flags are reset above and rebuilt here, so a second run of the same object does not
    // inherit old choices. Choosing only 118 reads the emitter of each map and never the branch.
    for (const uint16_t codigo : CamposEscolhidos()) {
        if (codigo == 115 || codigo == 116) m_lerFilial = true;
        if (codigo >= 117 && codigo <= 119) m_lerEmissorECF = true;
        if (codigo >= 301 && codigo <= 303) m_possuiCampoSubordinado = true;
    }
    T_Lista<CQHDadosMapaResumo> mapas;
    CQHBufferDados* conexao = GetConexoes();
    long status =
        conexao->BuscaMapaResumo(Filtro<CQHDadosFiltroRelMapaResumo>()->GetDados(), &mapas);
    if (status < 0) return status;

    for (int m = 0; m < mapas.GetQuantidade(); ++m) {
        const CQHDadosMapaResumo& mapa = mapas.GetRef(m);
        // Clearing comes before the lookups because a map whose pointer is 0 skips them; without
        // it the line would show the previous map's branch or emitter.
        m_filial.Limpar();
        m_emissorECF.Limpar();
        m_totalizador.Limpar();
        m_linhaSubordinada = false;
        m_mapa = mapa;
        if (m_lerFilial && mapa.GetPonteiroFilial() != 0) {
            if ((status = conexao->LeFilial(mapa.GetPonteiroFilial(), &m_filial)) < 0)
                return status;
        }
        if (m_lerEmissorECF && mapa.GetPonteiroECF() != 0) {
            status = conexao->LeEmissorECF(mapa.GetPonteiroECF(), &m_emissorECF, 1);
            if (status < 0) return status;
        }
        const int icms = mapa.GetQuantidadeTotalizadorICMS();
        const int total = icms + mapa.GetQuantidadeTotalizadorISSQN();
        // A map with no totalisers still gets its one line, with m_totalizador left cleared.
        if (!m_possuiCampoSubordinado || total == 0) {
            if ((status = AdicionaRegistro()) < 0) return status;
            continue;
        }
        // Totalisers are read through mapa, not m_mapa, since m_mapa is emptied at i == 1 when
        // subordinate lines are in use. Otherwise the map, branch and emitter stay filled and
        // repeat on every line.
        for (int i = 0; i < total; ++i) {
            if (i > 0 && m_utilizaLinhaSubordinada) {
                m_filial.Limpar();
                m_emissorECF.Limpar();
                m_mapa.Limpar();
                m_linhaSubordinada = true;
            }
            // One index runs over both lists: with 3 ICMS and 2 ISSQN totalisers, i = 2 is the
            // last ICMS one and i = 3 gives ISSQN index 0.
            m_totalizador =
                i < icms ? mapa.GetRefTotalizadorICMS(i) : mapa.GetRefTotalizadorISSQN(i - icms);
            if ((status = AdicionaRegistro()) < 0) return status;
        }
    }
    // With no maps this is still the status of the search.
    return status;
}

long CQHRelatorioMapaResumo::AdicionaCampo(uint16_t codigo, int32_t) {
    const CQHDadosMapaResumo& m = m_mapa;
    switch (codigo) {
        case 101:
            AdicionaString(codigo, Valor(2, m.GetVendaBruta()), 16);
            break;
        case 102:
            AdicionaString(codigo, Valor(2, m.GetVendaLiquida()), 16);
            break;
        case 103:
            AdicionaString(codigo, Valor(2, m.GetTotalizadorGeral()), 16);
            break;
        case 104:
            AdicionaString(codigo, Data(m.GetDataMovimentacao()), 12);
            break;
        case 105:
            AdicionaString(codigo, Data(m.GetDataEmissao()), 12);
            break;
        case 106:
            AdicionaString(codigo, Hora(m.GetHoraEmissao()), 12);
            break;
        case 107:
            AdicionaString(codigo, Numero(m.GetCRO()), 16);
            break;
        case 108:
            AdicionaString(codigo, Numero(m.GetCRZ()), 16);
            break;
        case 109:
            // The second argument pads with zeros to six digits: 130 becomes 000130, while the CRZ
            // above, written without it, stays 12.
            AdicionaString(codigo, Numero(m.GetCOOReducaoZ(), 6), 8);
            break;
        case 110:
            AdicionaString(codigo, Numero(m.GetCOOCupomInicial(), 6), 8);
            break;
        case 112:
            AdicionaString(codigo, Numero(m.GetCOOCupomFinal(), 6), 8);
            break;
        case 113:
            AdicionaString(codigo, GetNomeModoReducao(m.GetModoReducao()), 52);
            break;
        case 114:
            AdicionaString(codigo, GetNomeModoGeracao(m.GetOrigem()), 52);
            break;
        case 115:
            AdicionaString(codigo, m_filial.GetCodigo(), 26);
            break;
        case 116:
            AdicionaString(codigo, m_filial.GetNomeFantasia(), 52);
            break;
        case 117:
            AdicionaString(codigo, m_emissorECF.GetCodigo(), 26);
            break;
        case 118:
            AdicionaString(codigo, m_emissorECF.GetMarca(), 52);
            break;
        case 119:
            AdicionaString(codigo, m_emissorECF.GetModelo(), 52);
            break;
        case 201:
            AdicionaString(codigo, Valor(2, m.GetTotalizadorIsencaoICMS()), 16);
            break;
        case 202:
            AdicionaString(codigo, Valor(2, m.GetTotalizadorNaoIncidenciaICMS()), 16);
            break;
        case 203:
            AdicionaString(codigo, Valor(2, m.GetTotalizadorSubstituicaoICMS()), 16);
            break;
        case 204:
            AdicionaString(codigo, Valor(2, m.GetTotalizadorDescontoICMS()), 16);
            break;
        case 205:
            AdicionaString(codigo, Valor(2, m.GetTotalizadorAcrescimoICMS()), 16);
            break;
        case 206:
            AdicionaString(codigo, Valor(2, m.GetTotalizadorCancelamentoICMS()), 16);
            break;
        // ISSQN codes are the ICMS ones plus ten, in the same order: 201 pairs with 211 and 206
        // with 216. Codes 207 to 210 have no case.
        case 211:
            AdicionaString(codigo, Valor(2, m.GetTotalizadorIsencaoISSQN()), 16);
            break;
        case 212:
            AdicionaString(codigo, Valor(2, m.GetTotalizadorNaoIncidenciaISSQN()), 16);
            break;
        case 213:
            AdicionaString(codigo, Valor(2, m.GetTotalizadorSubstituicaoISSQN()), 16);
            break;
        case 214:
            AdicionaString(codigo, Valor(2, m.GetTotalizadorDescontoISSQN()), 16);
            break;
        case 215:
            AdicionaString(codigo, Valor(2, m.GetTotalizadorAcrescimoISSQN()), 16);
            break;
        case 216:
            AdicionaString(codigo, Valor(2, m.GetTotalizadorCancelamentoISSQN()), 16);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}

long CQHRelatorioMapaResumo::AdicionaCampoSubordinado(uint16_t codigo, int32_t) {
    switch (codigo) {
        case 301:
            AdicionaString(codigo, Valor(2, m_totalizador.GetValor()), 16);
            break;
        case 302:
            // The rate is formatted like money, with four implied decimals: a stored 180000 prints
            // as 18,00.
            AdicionaString(codigo, Valor(2, m_totalizador.GetAliquota()), 16);
            break;
        case 303:
            AdicionaString(codigo, GetNomeTotalizadorECF(m_totalizador.GetTipo()), 52);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}
