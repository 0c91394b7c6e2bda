/*
 * Sums payments by day, by form of payment and by kind of document, and prints the sums. Three
 * loads (fiscal coupons, non-fiscal coupons and invoices) send each amount to AdicionaMap, which
 * keeps three maps and a grand total in step. GerarRelatorio prints only after all the loads
 * succeed, walking the days and looking up the maps. AdicionaLinhaRegistro picks the wording of a
 * line from which fields of its record are zero.
 */
#include "vbnucleo/fiscais/QHGeradorRelGerMeiosPagto.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/fiscais/ResultadoGeradorPAF.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosNotaFiscal.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"

namespace {

constexpr uint8_t kOrigensCupomFiscal = 87;
constexpr uint8_t kOrigensNaoFiscal = 8;

}  // namespace

// Mixes the low 12 bits of Posicao with the day shifted above them, so positions 5 and 4101 (4096
// + 5) of one day collide. The document type takes no part either. Such collisions are harmless to
// the sums, because the map still compares the keys themselves.
uint32_t HashKey(const _REG_QH_KEY_PERIODO_POSICAOPS& chave) {
    return (chave.Posicao & 0xfff) | (chave.Dia << 12);
}

// For causes this class names itself. Where a read fails and this is not called, the method just
// returns false.
void CQHGeradorRelGerMeiosPagto::Falha(uint32_t mensagem) {
    FalhaGeradorPAF(GetConexoes(), mensagem);
}

// Prints each day with its detail lines and sum, then one sum per form and the grand total. A
// false from a load leaves the list untouched; a form that cannot be read while printing leaves
// the lines added so far.
bool CQHGeradorRelGerMeiosPagto::GerarRelatorio(uint32_t dataInicial, uint32_t dataFinal,
                                                uint32_t filial, std::vector<std::string>& linhas) {
    m_filial = filial;
    // The || stops at the first load that fails, so the cause of that failure is not followed by
    // further queries.
    if (!CarregaFormasPagtoCupom(dataInicial, dataFinal, false) ||
        !CarregaFormasPagtoCupom(dataInicial, dataFinal, true) ||
        !CarregaFormasPagtoNota(dataInicial, dataFinal)) {
        return false;
    }
    // AdicionaMap writes to all three maps at once, so they are empty together, when no payment
    // was found.
    if (m_porDia.IsEmpty() && m_porForma.IsEmpty() && m_porDiaFormaTipo.IsEmpty()) {
        Falha(kMensagemSemDados);
        return false;
    }
    AdicionaCabecalhoRelatorio(linhas, "Meios de Pagamento", dataInicial, dataFinal);
    // Stepping through the calendar gives the days in date order, which the map does not promise.
    // With a zero start date the loop does not run, and only the sums by form and the total are
    // printed.
    for (CQHDataEx dia(dataInicial); dataInicial != 0 && dia.GetData() <= dataFinal;
         dia.SomaDias(1)) {
        REG_VBTELAS_FORMA_PAGTO soma;
        // Days without payments print nothing, not even a separator.
        if (!m_porDia.Lookup(dia.GetData(), soma)) continue;
        // Forms come out in the map's own order, not sorted. The map does not change while
        // printing, so that order is the same for each day.
        for (POSITION p = m_porForma.GetStartPosition(); p != nullptr;) {
            uint32_t forma = 0;
            REG_VBTELAS_FORMA_PAGTO registro;
            m_porForma.GetNextAssoc(p, forma, registro);
            for (uint16_t tipo = 1; tipo <= 3; ++tipo) {
                REG_VBTELAS_FORMA_PAGTO linha;
                // Most combinations of day, form and type may have no payment; a failed lookup
                // just skips the line.
                if (m_porDiaFormaTipo.Lookup({dia.GetData(), forma, tipo}, linha) &&
                    !AdicionaLinhaRegistro(linha, linhas)) {
                    return false;
                }
            }
        }
        linhas.push_back(GetQuebraLinha());
        // This record has a day but no form, which makes it print as "SOMA DO DIA".
        if (!AdicionaLinhaRegistro(soma, linhas)) return false;
        linhas.push_back(MontaLinhaSeparadora());
        linhas.push_back(GetQuebraLinha());
    }
    // The sums over the whole period: these records have a form and day zero, so the line shows
    // neither date nor document type.
    for (POSITION p = m_porForma.GetStartPosition(); p != nullptr;) {
        uint32_t forma = 0;
        REG_VBTELAS_FORMA_PAGTO registro;
        m_porForma.GetNextAssoc(p, forma, registro);
        if (!AdicionaLinhaRegistro(registro, linhas)) return false;
    }
    linhas.push_back(GetQuebraLinha());
    return AdicionaLinhaRegistro(m_total, linhas);
}

// One query serves both kinds of coupon: naoFiscal chooses the origin filter and the document
// type, 2 for non-fiscal and 1 for fiscal. Amounts count on the day of the movement.
bool CQHGeradorRelGerMeiosPagto::CarregaFormasPagtoCupom(uint32_t dataInicial, uint32_t dataFinal,
                                                         bool naoFiscal) {
    _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS filtro{};
    filtro.DataInicial = dataInicial;
    filtro.DataFinal = dataFinal;
    filtro.PonteiroFilial = m_filial;
    filtro.TipoOrigem = naoFiscal ? kOrigensNaoFiscal : kOrigensCupomFiscal;
    filtro.TotalGeral = 0;
    filtro.PorParcela = 1;
    T_Lista<CQHDadosValorFormaPagamento> lista;
    if (GetConexoes()->BuscaListaValorFormaPagamento(filtro, &lista) < 0) return false;
    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        const CQHDadosValorFormaPagamento& v = lista.GetRef(i);
        AdicionaMap(v.GetDataMovimento(), v.GetPonteiroFormaPgto(), naoFiscal ? 2 : 1,
                    v.GetValorBaixado());
    }
    return true;
}

// Adds the bills of the period's invoices as document type 3, on the invoice's issue date and not
// on a due date. An invoice without bills adds nothing.
bool CQHGeradorRelGerMeiosPagto::CarregaFormasPagtoNota(uint32_t dataInicial, uint32_t dataFinal) {
    CQHBufferDados* c = GetConexoes();
    _REG_QH_FILTRO_NOTA_FISCALPS filtro{};
    filtro.PonteiroFilial = m_filial;
    filtro.DataInicial = dataInicial;
    filtro.DataFinal = dataFinal;
    T_Lista<CQHDadosNotaFiscal> notas;
    if (const long s = c->BuscaListaNotaFiscal(&filtro, &notas); s < 0) {
        // A refusal keeps its own cause for the screen to show.
        if (MensagemRecusa(c, s) == 0) Falha(kMensagemNotasNaoListadas);
        return false;
    }
    for (int i = 0; i < notas.GetQuantidade(); ++i) {
        const CQHDadosNotaFiscal& nota = notas.GetRef(i);
        // Invoices in any other situation are left out of every sum.
        if (nota.GetSituacao() != 'N') continue;
        for (int j = 0; j < nota.GetQuantidadeFatura(); ++j) {
            const CQHDadosNotaFiscalFatura& fatura = nota.GetRefFatura(j);
            uint32_t forma = fatura.GetPonteiroFormaPagamento();
            if (forma == 0) {
                // A bill from the ERP names its form by the ERP's number: a
                // zero form would print as the grand total.
                _REG_QH_FILTRO_FORMA_PAGAMENTOPS f{};
                f.PonteiroVelmoFormaPagto = fatura.GetPonteiroVelmoFormaPagamento();
                f.IncluirNaoUtilizadasECF = 1;
                T_Lista<CQHDadosFormaPagto> formas;
                if (c->BuscaFormasPagto(f, &formas) < 0) return false;
                // An unknown form fails the whole report, since skipping the bill would leave the
                // totals short without a sign.
                if (formas.GetQuantidade() == 0) {
                    Falha(kMensagemFormaNaoEncontrada);
                    return false;
                }
                // If several forms match the ERP's number, the first one listed is used.
                forma = formas.GetRef(0).GetPonteiroFormaPagto();
            }
            AdicionaMap(nota.GetDataEmissao(), forma, 3, fatura.GetValorParcela());
        }
    }
    return true;
}

// Adds one amount to four sums. Two payments of 10,00 on one day with one form, a coupon and an
// invoice, give 20,00 for the day, the form and the total, and two detail records of 10,00. The
// fields left at zero in a new record later decide how its line reads.
void CQHGeradorRelGerMeiosPagto::AdicionaMap(uint32_t dia, uint32_t formaPagto,
                                             uint16_t tipoDocumento, CY valor) {
    // Adds the 64-bit integers inside CY, so the sums are exact and no rounding builds up.
    auto soma = [valor](REG_VBTELAS_FORMA_PAGTO& r) {
        r.Valor = CyDe(r.Valor.int64 + valor.int64);
    };
    REG_VBTELAS_FORMA_PAGTO registro;
    // Lookup fills the record when the key exists; otherwise a new one starts at zero. Either way
    // the record is fully replaced, so one variable can serve all three maps.
    if (!m_porDia.Lookup(dia, registro)) registro = {CyDe(0), dia, 0, 0};
    soma(registro);
    // Lookup gives a copy, so the new sum must be stored back or it would be lost.
    m_porDia.SetAt(dia, registro);
    if (!m_porForma.Lookup(formaPagto, registro)) registro = {CyDe(0), 0, formaPagto, 0};
    soma(registro);
    m_porForma.SetAt(formaPagto, registro);
    const _REG_QH_KEY_PERIODO_POSICAOPS chave{dia, formaPagto, tipoDocumento};
    if (!m_porDiaFormaTipo.Lookup(chave, registro))
        registro = {CyDe(0), dia, formaPagto, tipoDocumento};
    soma(registro);
    m_porDiaFormaTipo.SetAt(chave, registro);
    soma(m_total);
}

// Day and form together give a detail line, form alone a sum by form, day alone a day's sum, and
// neither the grand total. A real payment with form zero would therefore read as a sum, which is
// why the invoice load looks up a missing form.
bool CQHGeradorRelGerMeiosPagto::AdicionaLinhaRegistro(const REG_VBTELAS_FORMA_PAGTO& registro,
                                                       std::vector<std::string>& linhas) {
    std::string forma;
    // The name is read for each line that has a form; sums without one need no read and cannot
    // fail here.
    if (registro.FormaPagto != 0) {
        CQHDadosFormaPagto dados;
        if (GetConexoes()->LeBufferFormaPagto(registro.FormaPagto, &dados) < 0) return false;
        forma = dados.GetDescricao();
    }
    const std::string dia = registro.Dia != 0 ? CQHDataEx(registro.Dia).FormataData("/") : "";
    const std::string valor = FormataValorDecimaisVariaveis(registro.Valor);
    // Used only in the detail line; the sums carry type 0, which gives an empty text.
    const char* tipo = registro.TipoDocumento == 1   ? "Cupom Fiscal"
                       : registro.TipoDocumento == 2 ? "Comprovante Não Fiscal"
                       : registro.TipoDocumento == 3 ? "Nota Fiscal"
                                                     : "";
    const std::string fim = GetQuebraLinha();
    if (registro.FormaPagto != 0 && registro.Dia != 0)
        linhas.push_back(FormataTexto("%s - %s - %s - %s%s", dia.c_str(), forma.c_str(), tipo,
                                      valor.c_str(), fim.c_str()));
    else if (registro.FormaPagto != 0)
        linhas.push_back(FormataTexto("%s - %s%s", forma.c_str(), valor.c_str(), fim.c_str()));
    else if (registro.Dia != 0)
        linhas.push_back(
            FormataTexto("SOMA DO DIA %s = %s%s", dia.c_str(), valor.c_str(), fim.c_str()));
    else
        linhas.push_back(FormataTexto("SOMA TOTAL - %s%s", valor.c_str(), fim.c_str()));
    return true;
}
