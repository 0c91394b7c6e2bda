/*
 * Runs a coupon through its phases on the printer's state. Abrir starts phase 1, in which items
 * are sold, discounted and cancelled; the first Fechar to pass its checks moves it to phase 2,
 * where the items are fixed and payments gather; payments that cover the total lead to phase 3.
 * Sales and item changes are checked in full first, then update the day's totalisers and the
 * coupon together, then print. Finaliza registers the finished coupon and keeps a copy, from which
 * Cancelar can still undo it.
 */
#include "simuladores/ecf/CupomFiscalECF.h"

#include <cstring>

#include "simuladores/ecf/ErrosECF.h"
#include "simuladores/ecf/FormatoECF.h"

namespace {

using F = FormatoECF;

// Picks the slot in the discount, surcharge and cancellation arrays, so the two tax groups keep
// separate totals.
int Indice(bool issqn) { return issqn ? TotalizadoresECF::ISSQN : TotalizadoresECF::ICMS; }

}  // namespace

// e_ refers to the printer's own state, not to a copy, so changes made here are the printer's at
// once. The printer must outlive this object.
CupomFiscalECF::CupomFiscalECF(ImpressoraFiscal& impressora)
    : imp_(impressora), e_(impressora.Estado()) {}

bool CupomFiscalECF::Aberto() const { return e_.cupom.fase == 1 || e_.cupom.fase == 2; }

uint32_t CupomFiscalECF::Abrir(const REG_VBDRIVER_CUPOM_FISCAL& r) {
    if (uint32_t erro = imp_.VerificaEmissao(true, ErroECF::CupomAberto)) return erro;
    imp_.IniciaMovimento();
    ++e_.coo;
    ++e_.ccf;
    // A new coupon ends the right to link vouchers to the previous one and to cancel it, since
    // Cancelar tests this same flag.
    e_.vinculoPermitido = false;
    CupomECF& c = e_.cupom;
    c = CupomECF{};
    c.coo = e_.coo;
    c.ccf = e_.ccf;
    c.data = imp_.Data();
    c.hora = imp_.Hora();
    c.dataMovimento = e_.dataMovimento;
    c.fase = 1;
    c.cpfCnpj = F::Campo(r.CpfCnpj, 30);
    c.nome = F::Campo(r.Nome, 30);
    c.endereco = F::Campo(r.Endereco, 79);
    imp_.Imprime(imp_.Cabecalho("CCF:" + F::Numero(c.ccf, 6) + " COO:" + F::Numero(c.coo, 6)) +
                     BobinaECF::TituloCupom(c),
                 &c.texto);
    return ErroECF::Nenhum;
}

uint32_t CupomFiscalECF::Totalizador(const REG_VBDRIVER_CUPOM_FISCAL_ITEM& r,
                                     ItemECF& item) const {
    char st = static_cast<char>(r.SituacaoTributaria);
    if (st >= 'a' && st <= 'z') st = static_cast<char>(st - 'a' + 'A');
    bool servico = r.TipoItem == 'S' || st == 'S';
    if (st == 'F' || st == 'I' || st == 'N') {
        item.letra = st;
        item.issqn = servico;
        return ErroECF::Nenhum;
    }
    if (st != 'T' && st != 'S') return ErroECF::AliquotaNaoProgramada;
    item.letra = 'T';
    item.issqn = st == 'S';
    const auto& lista = e_.tot.aliquotas;
    std::string codigo = F::Campo(r.CodigoAliquota, 3);
    if (!codigo.empty()) {
        // The first rate in table order that matches by code or position wins, provided it belongs
        // to the item's tax group. "T02" leaves the digits 02, so it names index 1. A code that
        // matches nothing falls through to the search by value.
        for (size_t i = 0; i < lista.size(); ++i) {
            bool mesmoCodigo = F::IguaisSemCaixa(lista[i].codigo, codigo);
            // "01", "T01" and "1" name the rate in position 1 as well.
            std::string digitos;
            for (char ch : codigo) {
                if (ch >= '0' && ch <= '9') digitos += ch;
            }
            bool mesmaPosicao = !digitos.empty() && F::Inteiro(digitos) == static_cast<int64_t>(i + 1);
            if ((mesmoCodigo || mesmaPosicao) && lista[i].issqn == item.issqn) {
                item.aliquota = static_cast<int>(i);
                return ErroECF::Nenhum;
            }
        }
    }
    CY aliquota = r.Aliquota;
    for (size_t i = 0; i < lista.size(); ++i) {
        // Rates are compared as scaled integers, so they must agree to the fourth decimal place.
        if (lista[i].aliquota.int64 == aliquota.int64 && lista[i].issqn == item.issqn) {
            item.aliquota = static_cast<int>(i);
            return ErroECF::Nenhum;
        }
    }
    return ErroECF::AliquotaNaoProgramada;
}

uint32_t CupomFiscalECF::VenderItem(const REG_VBDRIVER_CUPOM_FISCAL_ITEM& r) {
    if (!Aberto()) return ErroECF::CupomNaoAberto;
    if (e_.cupom.fase == 2) return ErroECF::CupomEmPagamento;
    if (e_.papel == 2) return ErroECF::SemPapel;
    ItemECF item;
    item.codigo = F::Campo(r.CodigoProduto, 20);
    item.descricao = F::Campo(r.Descricao, 150);
    item.unidade = F::Campo(r.Unidade, 3);
    item.quantidade = r.Quantidade;
    item.unitario = r.VlrUnitario;
    // Decimal counts out of range fall back to 3 for the quantity and 2 for the price instead of
    // refusing the item.
    item.casasQuantidade = r.CasasQuantidade <= 4 ? r.CasasQuantidade : 3;
    item.casasUnitario = (r.CasasUnitario >= 2 && r.CasasUnitario <= 4) ? r.CasasUnitario : 2;
    item.producaoPropria = r.ProducaoPropria != 0;
    if (item.quantidade.int64 <= 0 || item.unitario.int64 < 0 || item.descricao.empty()) {
        return ErroECF::ItemInvalido;
    }
    // Cancelled items stay in the list, so they count towards this limit too.
    if (e_.cupom.itens.size() >= 999) return ErroECF::ItemInvalido;
    if (uint32_t erro = Totalizador(r, item)) return erro;
    item.bruto = F::Multiplica(item.quantidade, item.unitario, e_.modo);
    item.desconto = r.VlrDesconto;
    // A discount must leave something to pay. Zero is let through separately, since an item priced
    // at zero has a gross of zero and would otherwise be refused.
    if (item.desconto.int64 < 0 ||
        (item.desconto.int64 > 0 && item.desconto.int64 >= item.bruto.int64)) {
        return ErroECF::DescontoInvalido;
    }
    auto& t = e_.tot;
    // The sale totals take the gross, the tax totaliser the net. An item of 10.00 with 1.00 off
    // adds 10.00 to vendaBruta and grandeTotal, 9.00 to its partial and 1.00 to the discounts, so
    // the parts still add up to the gross.
    Soma(t.vendaBruta, item.bruto);
    Soma(t.grandeTotal, item.bruto);
    Soma(t.Parcial(item.letra, item.aliquota, item.issqn), item.Liquido());
    Soma(t.desconto[Indice(item.issqn)], item.desconto);
    e_.cupom.itens.push_back(item);
    imp_.Imprime(BobinaECF::Item(t, item, e_.cupom.itens.size()), &e_.cupom.texto);
    return ErroECF::Nenhum;
}

uint32_t CupomFiscalECF::DescontoItem(const REG_VBDRIVER_ACRESC_DESC_ITEM_CF& r) {
    if (!Aberto()) return ErroECF::CupomNaoAberto;
    if (e_.cupom.fase == 2) return ErroECF::CupomEmPagamento;
    if (e_.papel == 2) return ErroECF::SemPapel;
    CY novo = r.VlrDesconto;
    uint16_t numero = r.NumeroItem;
    if (numero == 0 || numero > e_.cupom.itens.size()) return ErroECF::NumeroItemInvalido;
    ItemECF& item = e_.cupom.itens[numero - 1u];
    if (item.cancelado) return ErroECF::NumeroItemInvalido;
    if (novo.int64 < 0 || (novo.int64 > 0 && novo.int64 >= item.bruto.int64)) {
        return ErroECF::DescontoInvalido;
    }
    // The new discount replaces the old one, so just the difference moves. Going from 1.00 to 3.00
    // takes 2.00 off the partial; going back to 1.00 gives -2.00, which returns it through the
    // same two lines.
    CY diferenca = Cy(novo.int64 - item.desconto.int64);
    Subtrai(e_.tot.Parcial(item.letra, item.aliquota, item.issqn), diferenca);
    Soma(e_.tot.desconto[Indice(item.issqn)], diferenca);
    item.desconto = novo;
    imp_.Imprime(BobinaECF::DescontoItem(numero, novo), &e_.cupom.texto);
    return ErroECF::Nenhum;
}

uint32_t CupomFiscalECF::CancelarItem(uint32_t numero) {
    if (!Aberto()) return ErroECF::CupomNaoAberto;
    if (e_.cupom.fase == 2) return ErroECF::CupomEmPagamento;
    if (e_.papel == 2) return ErroECF::SemPapel;
    if (numero == 0 || numero > e_.cupom.itens.size()) return ErroECF::NumeroItemInvalido;
    ItemECF& item = e_.cupom.itens[numero - 1];
    if (item.cancelado) return ErroECF::NumeroItemInvalido;
    CY liquido = item.Liquido();
    // The net moves from the partial to the cancellations, while the item's discount stays counted
    // as a discount and the sale totals keep the gross.
    Subtrai(e_.tot.Parcial(item.letra, item.aliquota, item.issqn), liquido);
    Soma(e_.tot.cancelamento[Indice(item.issqn)], liquido);
    // The item is flagged rather than erased, so the numbers of later items do not shift.
    item.cancelado = true;
    ++e_.tot.cic;
    imp_.Imprime(BobinaECF::CancelamentoItem(item, numero), &e_.cupom.texto);
    return ErroECF::Nenhum;
}

uint32_t CupomFiscalECF::SubTotal(CY& valor) const {
    if (!Aberto()) return ErroECF::CupomNaoAberto;
    // The coupon's own discount and surcharge are fixed at totalising, so they enter the amount
    // due from phase 2 on.
    valor = e_.cupom.fase == 2 ? e_.cupom.Total() : e_.cupom.Subtotal();
    return ErroECF::Nenhum;
}

uint32_t CupomFiscalECF::ValorPago(CY& valor) const {
    if (!Aberto()) return ErroECF::CupomNaoAberto;
    valor = e_.cupom.Pago();
    return ErroECF::Nenhum;
}

// Can be called again until the coupon is paid. The discount and surcharge in r are read in phase
// 1 and ignored afterwards, so a later call adds payments but cannot change the total.
uint32_t CupomFiscalECF::Fechar(const REG_VBDRIVER_CUPOM_FISCAL& r,
                                const REG_VBDRIVER_LISTA_CUPOM_FORMA_PAGTO& pagamentos,
                                const std::string& texto, SaidaECF& saida) {
    bool& confirmar = saida.confirmar;
    if (!Aberto()) return ErroECF::CupomNaoAberto;
    if (e_.papel == 2) return ErroECF::SemPapel;
    CupomECF& c = e_.cupom;
    if (pagamentos.Quantidade > 0 && pagamentos.Lista == nullptr) return ErroECF::ValorInvalido;
    // Check every entry before anything is registered.
    std::vector<PagamentoECF> novos;
    for (uint32_t i = 0; i < pagamentos.Quantidade; ++i) {
        REG_VBDRIVER_CUPOM_FORMA_PAGTO entrada;
        // Copying by bytes works whatever the alignment of the caller's list.
        std::memcpy(&entrada, &pagamentos.Lista[i], sizeof entrada);
        std::string nome = F::Campo(entrada.Totalizador, sizeof entrada.Totalizador);
        if (nome.empty()) nome = F::Campo(entrada.Descricao, sizeof entrada.Descricao);
        int f = e_.tot.ProcuraForma(nome);
        if (f < 0) return ErroECF::FormaNaoProgramada;
        if (entrada.Valor.int64 <= 0) return ErroECF::ValorInvalido;
        // The programmed name is stored instead of the caller's text, because the closing step
        // looks the form up again by this name and uses the index directly.
        novos.push_back({e_.tot.formas[static_cast<size_t>(f)].nome, entrada.Valor,
                         entrada.Parcelas, {}});
    }
    if (c.fase == 1) {
        CY subtotal = c.Subtotal();
        bool temItens = false;
        // A coupon whose items were all cancelled counts as empty and cannot be totalised.
        for (const auto& i : c.itens) temItens = temItens || !i.cancelado;
        if (!temItens) return ErroECF::CupomSemItens;
        if (r.Desconto.int64 < 0 || r.Acrescimo.int64 < 0 ||
            (r.Desconto.int64 > 0 && r.Desconto.int64 >= subtotal.int64)) {
            return ErroECF::DescontoInvalido;
        }
        c.desconto = r.Desconto;
        c.acrescimo = r.Acrescimo;
        // Share the coupon's discount and surcharge among the items in
        // proportion to their value; the cents left go to the largest.
        CY restoD = c.desconto, restoA = c.acrescimo;
        size_t maior = 0;
        for (size_t i = 0; i < c.itens.size(); ++i) {
            ItemECF& it = c.itens[i];
            if (it.cancelado) continue;
            CY base = Cy(it.bruto.int64 - it.desconto.int64);
            // maior starts at 0, which may be a cancelled item; the first live item then takes its
            // place whatever its value. Among equal values the earliest stays.
            if (c.itens[maior].cancelado ||
                base.int64 > c.itens[maior].bruto.int64 - c.itens[maior].desconto.int64) {
                maior = i;
            }
            it.descontoSubtotal = F::Proporcao(c.desconto, base, subtotal);
            it.acrescimoSubtotal = F::Proporcao(c.acrescimo, base, subtotal);
            Subtrai(restoD, it.descontoSubtotal);
            Subtrai(restoA, it.acrescimoSubtotal);
        }
        // With 1.00 off three items of 10.00 and shares of 0.33, restoD ends at 0.01 and the first
        // item bears 0.34. Shares rounded up leave a negative rest, which this same addition takes
        // back. Without it the items would not add up to the coupon.
        Soma(c.itens[maior].descontoSubtotal, restoD);
        Soma(c.itens[maior].acrescimoSubtotal, restoA);
        auto& t = e_.tot;
        for (const auto& it : c.itens) {
            if (it.cancelado) continue;
            // Each tax totaliser bears the share of its own items. A surcharge also raises the
            // sale totals, while a discount leaves them at the gross, as in VenderItem.
            CY& parcial = t.Parcial(it.letra, it.aliquota, it.issqn);
            Subtrai(parcial, it.descontoSubtotal);
            Soma(parcial, it.acrescimoSubtotal);
            Soma(t.desconto[Indice(it.issqn)], it.descontoSubtotal);
            Soma(t.acrescimo[Indice(it.issqn)], it.acrescimoSubtotal);
            Soma(t.vendaBruta, it.acrescimoSubtotal);
            Soma(t.grandeTotal, it.acrescimoSubtotal);
        }
        if (c.desconto.int64 > 0) ++t.cfd;
        c.fase = 2;
        imp_.Imprime(BobinaECF::Totalizacao(c), &c.texto);
        // The state has changed from here on, so it must be kept even if the call ends in
        // PagamentoInsuficiente.
        confirmar = true;
    }
    for (const auto& p : novos) {
        c.pagamentos.push_back(p);
        imp_.Imprime(BobinaECF::Pagamento(p), &c.texto);
        confirmar = true;
    }
    CY total = c.Total(), pago = c.Pago();
    if (pago.int64 < total.int64) return ErroECF::PagamentoInsuficiente;
    CY troco = Cy(pago.int64 - total.int64);
    // Payments reach the forms' totals at closing, not when registered, so cancelling an open
    // coupon has none to take back. Forms receive the full amount handed over: 50.00 paid for
    // 42.50 adds 50.00 to the form and 7.50 to troco.
    for (const auto& p : c.pagamentos) {
        Soma(e_.tot.formas[static_cast<size_t>(e_.tot.ProcuraForma(p.forma))].total, p.valor);
    }
    Soma(e_.tot.troco, troco);
    imp_.Imprime(BobinaECF::Encerramento(c, troco, texto) + imp_.Rodape(), &c.texto);
    // The phase must be set before Finaliza, which serialises the coupon as it stands.
    c.fase = 3;
    Finaliza(c, "CF", c.coo);
    e_.vinculoPermitido = true;
    return ErroECF::Nenhum;
}

// Items cancelled earlier are skipped because their value has already been moved. The sale totals
// are not reduced; the cancellation totals carry the difference.
void CupomFiscalECF::EstornaItens(CupomECF& c) {
    for (const auto& it : c.itens) {
        if (it.cancelado) continue;
        CY liquido = it.Liquido();
        Subtrai(e_.tot.Parcial(it.letra, it.aliquota, it.issqn), liquido);
        Soma(e_.tot.cancelamento[Indice(it.issqn)], liquido);
    }
    ++e_.tot.cfc;
}

// The number is a parameter because a cancellation document has its own. c may be e_.cupom itself,
// so it is registered and copied before the reset at the end, after which the caller's reference
// shows an empty coupon.
void CupomFiscalECF::Finaliza(CupomECF& c, const std::string& tipo, uint32_t coo) {
    DocumentoMFD d{tipo, coo, c.ccf, 0, 0, 0, e_.crz, c.dataMovimento, imp_.Data(), imp_.Hora(),
                   c.Serializa(), c.texto};
    // A sale is dated by its opening; a later cancellation keeps the current date and time.
    if (tipo == "CF") {
        d.data = c.data;
        d.hora = c.hora;
    }
    imp_.Registra(std::move(d));
    e_.ultimoCupom = c;
    // The text is already in the registered document, so the state does not carry it a second
    // time.
    e_.ultimoCupom.texto.clear();
    if (&c == &e_.cupom) e_.cupom = CupomECF{};
}

uint32_t CupomFiscalECF::Cancelar(const REG_VBDRIVER_CUPOM_FISCAL& r) {
    (void)r;
    if (e_.papel == 2) return ErroECF::SemPapel;
    // An open coupon is cancelled in place under its own number, whatever payments it has
    // gathered.
    if (Aberto()) {
        CupomECF& c = e_.cupom;
        EstornaItens(c);
        c.cancelado = true;
        c.fase = 3;
        imp_.Imprime(BobinaECF::CupomCancelado(c) + imp_.Rodape(), &c.texto);
        Finaliza(c, "CF", c.coo);
        e_.vinculoPermitido = false;
        return ErroECF::Nenhum;
    }
    if (uint32_t erro = imp_.VerificaEmissao(false, ErroECF::CupomAberto)) return erro;
    CupomECF& c = e_.ultimoCupom;
    // A number of zero means that there is no last coupon.
    if (c.coo == 0 || c.cancelado) return ErroECF::SemCupomParaCancelar;
    // Only its own linked vouchers may follow it: any other document ends
    // the right to link and to cancel alike.
    if (!e_.vinculoPermitido) return ErroECF::CancelamentoNaoPermitido;
    EstornaItens(c);
    for (const auto& p : c.pagamentos) {
        int f = e_.tot.ProcuraForma(p.forma);
        if (f >= 0) Subtrai(e_.tot.formas[static_cast<size_t>(f)].total, p.valor);
    }
    // EstornaItens leaves the items unflagged, so Total still gives the amount that was paid and
    // the change can be worked out again.
    CY troco = Cy(c.Pago().int64 - c.Total().int64);
    if (troco.int64 > 0) Subtrai(e_.tot.troco, troco);
    c.cancelado = true;
    // Cancelling a closed coupon is a new document: it takes the next COO but keeps the CCF of the
    // coupon it cancels.
    ++e_.coo;
    std::string texto = imp_.Cabecalho("CCF:" + F::Numero(c.ccf, 6) + " COO:" +
                                       F::Numero(e_.coo, 6)) +
                        BobinaECF::CupomCancelado(c) + imp_.Rodape();
    imp_.Imprime(texto);
    // Finaliza gets a copy with the cancellation's text, since c is ultimoCupom, the very object
    // it assigns to. The copy already has cancelado set, so a second cancellation is refused.
    CupomECF copia = c;
    copia.texto = texto;
    Finaliza(copia, "CA", e_.coo);
    e_.vinculoPermitido = false;
    return ErroECF::Nenhum;
}
