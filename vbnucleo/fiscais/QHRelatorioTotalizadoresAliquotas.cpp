/*
 * Totals the final value of coupon items by tax rate and tax situation, within groups of date and
 * ECF. BuscaDados first reads all coupons into a map of groups, each with its own inner map of
 * totals, and only then walks the groups to load the ECF and branch records and add lines. The
 * current line lives in members that AdicionaCampo and AdicionaCampoSubordinado read, so they are
 * set before each AdicionaRegistro.
 */
#include "vbnucleo/fiscais/QHRelatorioTotalizadoresAliquotas.h"

#include <vector>

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/TextosRelatorio.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadoresAliquotas.h"

using namespace textosrelatorio;

// Keeps the low 20 bits of the date above the low 12 bits of the ECF: date 20260317 and ECF 3 give
// 0x525DD003.
uint32_t CQHRelatorioTotalizadoresAliquotas::HashPeriodo(const KEY_PERIODO_POSICAO& c) {
    return (c.Data << 12) | (c.PonteiroECF & 0xFFF);
}

// The rate is a CURRENCY count of ten-thousandths, of which the low 24 bits survive the cast and
// shift. A rate of 18 is 180000, or 0x2BF20, and with situation 0x54 the result is 0x02BF2054.
uint32_t CQHRelatorioTotalizadoresAliquotas::HashAliquota(const KEY_ALIQUOTA& c) {
    return (static_cast<uint32_t>(c.Aliquota) << 8) | c.Situacao;
}

uint16_t CQHRelatorioTotalizadoresAliquotas::TipoCampo(uint16_t codigo) {
    return codigo == 202 || codigo == 203 ? kTipoValor : kTipoTexto;
}

long CQHRelatorioTotalizadoresAliquotas::BuscaDados() {
    m_registrosPorIndice = false;
    m_lerEmissorECF = m_lerFilial = m_lerData = m_lerTotalizadores = false;
    for (const uint16_t codigo : CamposEscolhidos()) {
        if (codigo == 101 || codigo == 102) m_lerFilial = true;
        if (codigo >= 103 && codigo <= 106) m_lerEmissorECF = true;
        if (codigo == 107) m_lerData = true;
        if (codigo >= 201 && codigo <= 203) m_lerTotalizadores = true;
    }
    // Decides below between one line per total and a single heading line per group.
    m_possuiCampoSubordinado = m_lerTotalizadores;

    const auto* filtro = Filtro<CQHDadosFiltroRelTotalizadoresAliquotas>();
    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes;
    long status =
        BuscaPosicoesCupom(FiltroPeriodo(filtro->GetPonteiroEmissorECF(), filtro->GetDataInicial(),
                                         filtro->GetDataFinal(), filtro->GetPonteiroFilial(), 0x57),
                           &posicoes);
    if (status < 0) return status;

    MapaAgrupamento<KEY_PERIODO_POSICAO, REG_CABECALHO> grupos(kBaldes, HashPeriodo);
    CCursorCupomFiscal cursor(3);
    for (size_t i = 0; i < posicoes.size(); ++i) {
        const CQHDadosCupom* lido = nullptr;
        if ((status = LeCupom(cursor, posicoes, i, &lido)) < 0) return status;
        if (lido == nullptr) continue;
        const CQHDadosCupom& cupom = *lido;
        // Date and ECF are always part of the key, whatever fields were chosen, so leaving out the
        // date field does not merge the days.
        KEY_PERIODO_POSICAO chave;
        chave.Data = cupom.GetDataMovimentacao();
        chave.PonteiroECF = cupom.GetPonteiroEmissorECF();
        // The group is taken before the items are looked at, so a coupon whose items are all
        // skipped still has a group, only without totals.
        REG_CABECALHO& grupo = grupos[chave];
        grupo.DataMovimentacao = chave.Data;
        grupo.PonteiroEmissorECF = chave.PonteiroECF;
        for (int i = 0; i < cupom.GetQuantidadeItem(); ++i) {
            const CQHDadosCupomItem& item = cupom.GetRefItem(i);
            if (item.GetSituacaoItem() == 2) continue;
            // Adds the raw int64 amounts, which keeps the sum exact, with no rounding between
            // items.
            grupo.Totais[KEY_ALIQUOTA{item.GetAliquota().int64, item.GetSituacaoTributaria()}] +=
                item.GetVlrFinalItem().int64;
        }
    }

    CQHBufferDados* conexao = GetConexoes();
    status = 0;
    const long walk = grupos.ParaCada([&](const KEY_PERIODO_POSICAO&, const REG_CABECALHO& g) {
        // The members still hold the previous group's line, whose heading may have been blanked,
        // so each group starts from empty records and as a main line.
        m_emissorECF.Limpar();
        m_filial.Limpar();
        m_data = 0;
        m_totalizador.Limpar();
        m_linhaSubordinada = false;
        // Branch fields need the ECF record as well, because the branch pointer is taken from it.
        if (m_lerEmissorECF || m_lerFilial) {
            if ((status = conexao->LeBufferEmissorECF(g.PonteiroEmissorECF, &m_emissorECF, 1)) < 0)
                return status;
        }
        if (m_lerFilial) {
            status = conexao->LeBufferFilial(m_emissorECF.GetPonteiroFilial(), &m_filial);
            if (status < 0) return status;
        }
        if (m_lerData) m_data = g.DataMovimentacao;
        // Without totals among the chosen fields, the group yields just its heading line.
        if (!m_possuiCampoSubordinado) return status = AdicionaRegistro();
        bool primeiro = true;
        return g.Totais.ParaCada([&](const KEY_ALIQUOTA& k, const int64_t& total) {
            // The first total keeps the heading. From the second on, the heading records are
            // blanked and the line is marked subordinate, so rates 18 and 12 of one ECF print the
            // ECF only beside the one that comes first.
            if (m_utilizaLinhaSubordinada && !primeiro) {
                m_emissorECF.Limpar();
                m_filial.Limpar();
                m_data = 0;
                m_linhaSubordinada = true;
            }
            primeiro = false;
            m_totalizador.Limpar();
            CURRENCY valor{};
            // The key stores the rate as a raw integer, so it goes back into CURRENCY without any
            // scaling.
            valor.int64 = k.Aliquota;
            m_totalizador.SetAliquota(valor);
            m_totalizador.SetSituacaoTributaria(k.Situacao);
            valor.int64 = total;
            m_totalizador.SetVlrTotalVendido(valor);
            // Sets the outer status as well as the walk's return value, so the last line of
            // BuscaDados can report it.
            return status = AdicionaRegistro();
        });
    });
    return walk < 0 ? walk : status;
}

// Supplies the heading fields, which are empty on subordinate lines and for records whose fields
// were not chosen.
long CQHRelatorioTotalizadoresAliquotas::AdicionaCampo(uint16_t codigo, int32_t) {
    switch (codigo) {
        case 101:
            AdicionaString(codigo, m_filial.GetCodigo(), 6);
            break;
        case 102:
            AdicionaString(codigo, m_filial.GetNomeFantasia(), 40);
            break;
        case 103:
            AdicionaString(codigo, m_emissorECF.GetCodigo(), 26);
            break;
        case 104:
            AdicionaString(codigo, m_emissorECF.GetMarca(), 30);
            break;
        case 105:
            AdicionaString(codigo, m_emissorECF.GetModelo(), 22);
            break;
        case 106:
            AdicionaString(codigo, m_emissorECF.GetNumeroSerial(), 30);
            break;
        case 107:
            AdicionaString(codigo, Data(m_data), 12);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}

// Supplies the fields of the current total from m_totalizador, which is refilled for each rate and
// situation.
long CQHRelatorioTotalizadoresAliquotas::AdicionaCampoSubordinado(uint16_t codigo, int32_t) {
    switch (codigo) {
        case 201:
            // The situation is held as a character code, so it is cast to char before being turned
            // into text.
            AdicionaString(
                codigo, GetTextoCaractere(static_cast<char>(m_totalizador.GetSituacaoTributaria())),
                2);
            break;
        case 202:
            // Two decimals, so a stored 180000 prints as 18,00.
            AdicionaString(codigo, Valor(2, m_totalizador.GetAliquota()), 16);
            break;
        case 203:
            AdicionaString(codigo, Valor(2, m_totalizador.GetVlrTotalVendido()), 16);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}
