/*
 * Composes the printed text of coupons, readings and fiscal memory reports from the values handed
 * in, keeping no state of its own. Each function returns just its part, as finished lines, and the
 * caller joins the parts in printing order. Coupon parts work from a coupon, an item or a payment;
 * Leitura shows the running totals of the printer, while LeituraMemoriaFiscal shows the figures
 * frozen in past reductions. Centring, wrapping and number formatting are left to FormatoECF.
 */
#include "simuladores/ecf/BobinaECF.h"

#include "simuladores/ecf/FormatoECF.h"

namespace {

using F = FormatoECF;

// Amounts show two of the four decimals CY can hold. Quantities and unit prices don't go through
// here, since an item carries its own number of decimals.
std::string R(CY v) { return F::Valor(v, 2); }

}  // namespace

std::string BobinaECF::Cabecalho(const EstadoECF& e, uint32_t data, uint32_t hora,
                                 const std::string& contadores) {
    std::string r;
    for (const auto& l : e.cabecalho) r += F::Centro(l);
    r += F::Linha("CNPJ:" + e.cnpj);
    // The IM half of the line stays blank when there is no such registration, rather than showing
    // a bare label.
    r += F::Linha("IE:" + e.ie, e.im.empty() ? "" : "IM:" + e.im);
    r += F::Separador();
    r += F::Linha(F::Data(data) + " " + F::Hora(hora), contadores);
    return r;
}

std::string BobinaECF::Rodape(const EstadoECF& e, const IdentidadeECF& id, uint32_t data,
                              uint32_t hora) {
    std::string r = F::Separador();
    r += F::Linha(id.marca + " " + id.tipo, "ECF:" + F::Numero(e.numeroCaixa, 3) +
                                               " LJ:" + F::Numero(e.numeroLoja, 4));
    r += F::Linha(id.modelo, "VERSÃO:" + id.versao);
    r += F::Linha(F::Data(data) + " " + F::Hora(hora), "FAB:" + e.numeroSerie);
    r += F::Centro("BR");
    // The row of equal signs closes the document, in contrast to the plain separators used between
    // its parts.
    r += F::Separador('=');
    return r;
}

std::string BobinaECF::TituloCupom(const CupomECF& c) {
    std::string r;
    // Consumer lines appear only for the data that was given. The address is wrapped, as it may
    // not fit on one line of the roll.
    if (!c.cpfCnpj.empty()) r += F::Linha("CPF/CNPJ consumidor: " + c.cpfCnpj);
    if (!c.nome.empty()) r += F::Linha("Nome: " + c.nome);
    if (!c.endereco.empty()) r += F::Quebra("Endereço: " + c.endereco);
    r += F::Centro("CUPOM FISCAL");
    r += F::Linha("ITEM CÓDIGO DESCRIÇÃO");
    r += F::Linha("QTD.UN.VL UNIT( R$)  ST", "VL ITEM( R$)");
    r += F::Separador();
    return r;
}

std::string BobinaECF::Item(const TotalizadoresECF& t, const ItemECF& i, size_t numero) {
    // The item number takes three digits, so item 1 starts with 001, and the whole text may wrap
    // over several lines.
    std::string r = F::Quebra(F::Numero(numero, 3) + " " + i.codigo + " " + i.descricao);
    // Quantity and unit are printed without a blank between them: 2 with no decimals and unit UN
    // gives "2UN X" and then the unit price. The partial total's name comes last and is looked up
    // in t, so t must hold the rate that the item's index refers to.
    std::string q = F::Valor(i.quantidade, i.casasQuantidade) + i.unidade + " X " +
                    F::Valor(i.unitario, i.casasUnitario) + " " +
                    t.NomeParcial(i.letra, i.aliquota, i.issqn);
    r += F::Linha("     " + q, R(i.bruto));
    // The item line shows the gross value; a discount already known gets its own negative line
    // directly below. DescontoItem can also be called alone for a discount given later.
    if (i.desconto.int64 != 0) r += DescontoItem(numero, i.desconto);
    return r;
}

std::string BobinaECF::DescontoItem(size_t numero, CY desconto) {
    return F::Linha("  desconto item " + F::Numero(numero, 3), "-" + R(desconto));
}

std::string BobinaECF::CancelamentoItem(const ItemECF& i, size_t numero) {
    // What is taken back is Liquido(), not the gross value that Item printed.
    return F::Linha("  cancelamento item " + F::Numero(numero, 3), "-" + R(i.Liquido()));
}

std::string BobinaECF::Totalizacao(const CupomECF& c) {
    std::string r;
    // SUBTOTAL is printed only if a discount or surcharge applies to the whole coupon; otherwise
    // TOTAL R$ stands alone. Both adjustments can appear together.
    if (c.desconto.int64 != 0 || c.acrescimo.int64 != 0) {
        r += F::Linha("SUBTOTAL R$", R(c.Subtotal()));
        if (c.desconto.int64 != 0) r += F::Linha("desconto subtotal", "-" + R(c.desconto));
        if (c.acrescimo.int64 != 0) r += F::Linha("acréscimo subtotal", "+" + R(c.acrescimo));
    }
    r += F::Linha("TOTAL R$", R(c.Total()));
    return r;
}

std::string BobinaECF::Pagamento(const PagamentoECF& p) {
    // The number of instalments is shown from two upwards: 3 adds " (3x)", while 0 or 1 adds
    // nothing.
    return F::Linha(p.forma + (p.parcelas > 1 ? " (" + std::to_string(p.parcelas) + "x)" : ""),
                    R(p.valor));
}

std::string BobinaECF::Encerramento(const CupomECF& c, CY troco, const std::string& texto) {
    (void)c;
    // The change line is printed even when the change is zero; the closing message and its
    // separator only when there is a text.
    std::string r = F::Linha("TROCO R$", R(troco));
    if (!texto.empty()) {
        r += F::Separador();
        r += F::Quebra(texto);
    }
    return r;
}

std::string BobinaECF::CupomCancelado(const CupomECF& c) {
    std::string r = F::Centro("CUPOM FISCAL CANCELADO");
    // These are the counters of the coupon being cancelled, taken from c, not those of the
    // document that cancels it.
    r += F::Linha("COO do cupom: " + F::Numero(c.coo, 6), "CCF: " + F::Numero(c.ccf, 6));
    r += F::Linha("VALOR CANCELADO R$", R(c.Total()));
    return r;
}

std::string BobinaECF::Leitura(const EstadoECF& e, const std::string& titulo,
                               uint32_t dataMovimento) {
    const auto& t = e.tot;
    std::string r = F::Centro(titulo);
    // A date of zero means that no movement line is wanted. The totals below are read as they
    // stand now, so a caller that clears them for a new day must print first.
    if (dataMovimento) r += F::Linha("MOVIMENTO DO DIA:", F::Data(dataMovimento));
    r += F::Separador();
    r += F::Centro("CONTADORES");
    r += F::Linha("Geral de Operação Não-Fiscal GNF:", F::Numero(e.gnf, 6));
    r += F::Linha("Contador de Cupom Fiscal CCF:", F::Numero(e.ccf, 6));
    r += F::Linha("Contador de Relatório Gerencial GRG:", F::Numero(e.grg, 6));
    r += F::Linha("Comprovante de Crédito ou Débito CDC:", F::Numero(e.cdc, 4));
    r += F::Linha("Cupom Fiscal Cancelado CFC:", F::Numero(t.cfc, 4));
    r += F::Linha("Reinício de Operação CRO:", F::Numero(e.cro, 3));
    r += F::Linha("Redução Z CRZ:", F::Numero(e.crz, 4));
    r += F::Separador();
    r += F::Centro("TOTALIZADORES");
    r += F::Linha("TOTALIZADOR GERAL:", R(t.grandeTotal));
    r += F::Linha("VENDA BRUTA DIÁRIA:", R(t.vendaBruta));
    // In these two-element arrays index 0 is ICMS and index 1 is ISSQN; the loop over s further
    // down relies on the same order.
    r += F::Linha("CANCELAMENTO ICMS:", R(t.cancelamento[0]));
    r += F::Linha("DESCONTO ICMS:", R(t.desconto[0]));
    r += F::Linha("ACRÉSCIMO ICMS:", R(t.acrescimo[0]));
    r += F::Linha("CANCELAMENTO ISSQN:", R(t.cancelamento[1]));
    r += F::Linha("DESCONTO ISSQN:", R(t.desconto[1]));
    r += F::Linha("ACRÉSCIMO ISSQN:", R(t.acrescimo[1]));
    r += F::Linha("VENDA LÍQUIDA:", R(t.VendaLiquida()));
    r += F::Separador();
    r += F::Centro("TOTALIZADORES PARCIAIS");
    // ICMS and ISSQN rates share one list, and its index is the one items refer to. Printing
    // follows the list order, including rates with nothing sold.
    for (size_t i = 0; i < t.aliquotas.size(); ++i) {
        r += F::Linha(t.CodigoParcial('T', static_cast<int>(i), t.aliquotas[i].issqn),
                      R(t.aliquotas[i].total));
    }
    const char* letras = "FIN";
    for (int s = 0; s < 2; ++s) {
        for (int l = 0; l < 3; ++l) {
            char letra = letras[l];
            CY v = letra == 'F' ? t.substituicao[s] : letra == 'I' ? t.isencao[s]
                                                                  : t.naoIncidencia[s];
            r += F::Linha(t.CodigoParcial(letra, 0, s == 1), R(v));
        }
    }
    r += F::Separador();
    r += F::Centro("MEIOS DE PAGAMENTO");
    for (const auto& f : t.formas) r += F::Linha(f.nome, R(f.total));
    r += F::Linha("Troco", R(t.troco));
    r += F::Separador();
    r += F::Centro("TOTALIZADORES NÃO FISCAIS");
    for (const auto& n : t.naoFiscais) {
        r += F::Linha(n.nome + " (" + F::Numero(n.contador, 4) + ")", R(n.total));
    }
    r += F::Separador();
    r += F::Centro("RELATÓRIO GERENCIAL");
    for (size_t i = 0; i < t.relatorios.size(); ++i) {
        // Reports are numbered from 1 on paper although the list starts at 0.
        r += F::Linha(F::Numero(i + 1, 2) + " " + t.relatorios[i].nome,
                      F::Numero(t.relatorios[i].contador, 4));
    }
    return r;
}

std::string BobinaECF::LeituraMemoriaFiscal(const EstadoECF& e, uint32_t inicio, uint32_t fim,
                                            bool porCRZ, bool simplificada) {
    std::string r = F::Centro("LEITURA DA MEMÓRIA FISCAL");
    r += F::Centro(simplificada ? "SIMPLIFICADA" : "COMPLETA");
    if (porCRZ) {
        r += F::Linha("CRZ inicial: " + F::Numero(inicio, 4), "CRZ final: " + F::Numero(fim, 4));
    } else {
        r += F::Linha("Data inicial: " + F::Data(inicio), "Data final: " + F::Data(fim));
    }
    r += F::Separador();
    CY soma{};
    size_t n = 0;
    for (const auto& m : e.memoriaFiscal) {
        uint32_t chave = porCRZ ? m.z.CRZ : m.z.DataMovimento;
        // Both limits are included. If nothing falls within them, the closing lines still appear,
        // with a count and a sum of zero.
        if (chave < inicio || chave > fim) continue;
        ++n;
        Soma(soma, m.vendaBruta);
        r += F::Linha("CRZ:" + F::Numero(m.z.CRZ, 4) + " COO:" + F::Numero(m.z.COO, 6) +
                          " CRO:" + F::Numero(m.z.CRO, 3),
                      F::Data(m.z.DataMovimento));
        r += F::Linha("  VENDA BRUTA", R(m.vendaBruta));
        // The complete form adds the sales of each rate and the grand total to every reduction.
        // The sum of gross sales is the same in both forms, since it is added up before this test.
        if (!simplificada) {
            for (size_t i = 0; i < m.z.QuantidadeAliquotas; ++i) {
                const auto& a = m.z.Aliquotas[i];
                std::string nome = std::string(a.ISSQN ? "S" : "T") + F::Valor(a.Aliquota, 2) + "%";
                r += F::Linha("  " + nome, R(a.Valor));
            }
            // This is the grand total stored with that reduction, not the printer's current one.
            r += F::Linha("  GT", R(m.z.GrandeTotal));
        }
    }
    r += F::Separador();
    r += F::Linha("REDUÇÕES NO PERÍODO:", std::to_string(n));
    r += F::Linha("TOTAL VENDA BRUTA NO PERÍODO:", R(soma));
    return r;
}
