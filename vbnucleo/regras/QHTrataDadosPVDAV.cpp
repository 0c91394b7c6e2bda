/*
 * Puts items into a document, changes, cancels and removes them, and keeps the running totals in
 * step. Insertion and change share a path: read the product and the branch, complete the item with
 * tax rate and IPI or with kit components, check it, then add its values. The item checks refuse
 * by returning Aviso with a code and a field. AdicionaValores and RetiraValores mirror each other
 * and both end by dropping the payment condition, so it must be chosen again afterwards. During a
 * change, m_linhaForaDoSaldo tells the stock check which line to leave out.
 */
#include "vbnucleo/regras/QHTrataDadosPVDAV.h"

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/regras/ContasMoeda.h"
#include "vbnucleo/regras/QHCalculoItens.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"

namespace {

constexpr const char* kFonte = "QHTrataDadosPVDAV";
// 10000.0 as currency: a component quantity this large is refused.
constexpr int64_t kLimiteQuantidade = 10000LL * 10000;

}  // namespace

CQHTrataDadosPVDAV::~CQHTrataDadosPVDAV() = default;

// Clears the condition's discount and surcharge along with its pointers and instalments. Callers
// must first take both amounts back out of the total to pay, because they are lost here.
void CQHTrataDadosPVDAV::RemoveCondicaoPagto(CQHDadosPVDAV* d) {
    d->SetVlrDescontoCondicaoPgto(contas::Cy(0));
    d->SetVlrAcrescimosCondicaoPagto(contas::Cy(0));
    d->SetPonteiroCondicaoPagto(0);
    d->SetPonteiroFormaPagto(0);
    d->RemoveTodosParcela();
}

// Adds the item's values and undoes the payment condition in the same step. With 95 to pay after a
// condition discount of 5, an item of 10 gives 95 + 10 + 5 - 0 = 110, the total without any
// condition. Amounts are summed as raw int64 currency, in units of 1/10000, so nothing is rounded.
void CQHTrataDadosPVDAV::AdicionaValores(CQHDadosPVDAV* d, const CQHDadosPVDAVItem& i) {
    using contas::Cy;
    d->SetVlrTotalDescontoItens(Cy(d->GetVlrTotalDescontoItens().int64 + i.GetVlrTotalDesconto().int64));
    d->SetVlrTotalItens(Cy(d->GetVlrTotalItens().int64 + i.GetVlrTotalItem().int64));
    d->SetQtdTotalItens(Cy(d->GetQtdTotalItens().int64 + i.GetQuantidade().int64));
    d->SetVlrTotalAPagar(Cy(d->GetVlrTotalAPagar().int64 + i.GetVlrFinalItem().int64 +
                            d->GetVlrDescontoCondicaoPgto().int64 -
                            d->GetVlrAcrescimosCondicaoPagto().int64));
    // Must stay last: the sum above still reads the discount and surcharge that this call zeroes.
    RemoveCondicaoPagto(d);
}

// Exact reverse of AdicionaValores for the item, while the condition is undone in the same
// direction: 95 to pay with a condition discount of 5, less an item of 10, gives 95 + 5 - 10 - 0 =
// 90. Call it once per item, or its values leave the totals twice.
void CQHTrataDadosPVDAV::RetiraValores(CQHDadosPVDAV* d, const CQHDadosPVDAVItem& i) {
    using contas::Cy;
    d->SetVlrTotalDescontoItens(Cy(d->GetVlrTotalDescontoItens().int64 - i.GetVlrTotalDesconto().int64));
    d->SetVlrTotalItens(Cy(d->GetVlrTotalItens().int64 - i.GetVlrTotalItem().int64));
    d->SetQtdTotalItens(Cy(d->GetQtdTotalItens().int64 - i.GetQuantidade().int64));
    d->SetVlrTotalAPagar(Cy(d->GetVlrTotalAPagar().int64 + d->GetVlrDescontoCondicaoPgto().int64 -
                            i.GetVlrFinalItem().int64 - d->GetVlrAcrescimosCondicaoPagto().int64));
    RemoveCondicaoPagto(d);
}

void CQHTrataDadosPVDAV::InsereLogAlteracao(CQHDadosPVDAV* d, CQHDadosPVDAVItem* i,
                                            unsigned char tipo) {
    // A document with key 0 has not been stored yet, so there is no earlier version whose changes
    // need recording.
    if (d->GetChaveCompostaPVDAV() == 0) return;
    if (d->GetTipoPVDAV() != kDAV && d->GetTipoPVDAV() != kDAVOS) return;
    // The entry is a snapshot of the item as it stands now, so callers that alter the item have to
    // log first.
    CQHDadosPVDAVLog log;
    log.SetQuantidade(i->GetQuantidade());
    log.SetVlrUnitario(i->GetVlrUnitario());
    log.SetVlrDescontoUnitario(i->GetVlrDescontoUnitario());
    log.SetVlrFinalItem(i->GetVlrFinalItem());
    log.SetAliquota(i->GetAliquota());
    log.SetPonteiroProdutoServicoChave(i->GetPonteiroProdutoServicoChave());
    log.SetSituacaoItem(i->GetSituacaoItem());
    log.SetTipoProdutoServico(i->GetTipoProdutoServico());
    log.SetSituacaoTributaria(i->GetSituacaoTributaria());
    log.SetPonteiroUsuario(GetUsuario());
    CQHDataEx agora;
    // The clock is read once and both fields come from that reading, so date and time agree even
    // around midnight.
    agora.SetDataHoraAtual();
    log.SetDataAlteracao(agora.GetData());
    log.SetHoraAlteracao(agora.GetHora());
    log.SetTipoAlteracao(tipo);
    d->AdicionaLog(log);
}

// Reads the two records that tax and kit handling depend on. The number and line arguments go
// unchanged to FalhaFatal, so a failure during insertion and one during a change can be told
// apart.
void CQHTrataDadosPVDAV::LeProdutoEFilial(const CQHDadosPVDAV* d, uint32_t produto,
                                          CQHDadosProdutoServico* dadosProduto,
                                          CQHDadosFilial* filial, int32_t numeroProduto,
                                          int32_t linhaProduto, int32_t numeroFilial,
                                          int32_t linhaFilial) {
    CQHBufferDados* conexoes = GetConexoes();
    long status = conexoes->LeBufferProdutoServico(produto, dadosProduto, 127);
    if (status != 0) FalhaFatal(status, numeroProduto, kFonte, linhaProduto);
    status = conexoes->LeFilial(d->GetPonteiroFilial(), filial);
    if (status != 0) FalhaFatal(status, numeroFilial, kFonte, linhaFilial);
}

// Products take rate and tax situation from the ICMS lookup by branch and state. Services take the
// ISS rate by municipality and the fixed situation 'S'. An item of another type passes through
// untouched and is refused later by ValidarDadosItem.
void CQHTrataDadosPVDAV::AplicaAliquota(const CQHDadosProdutoServico& produto,
                                        const CQHDadosFilial& filial, CQHDadosPVDAVItem* item) {
    if (item->GetTipoProdutoServico() == 'P') {
        CQHDadosProdutoServicoICMS icms;
        CQHRotinasAuxiliares::GetAliquotaICMS(filial.GetPonteiroFilial(), filial.GetEstado(),
                                              &produto, &icms);
        item->SetAliquota(icms.GetAliquotaICMS());
        item->SetSituacaoTributaria(icms.GetSituacaoTributaria());
    } else if (item->GetTipoProdutoServico() == 'S') {
        CQHDadosProdutoServicoISS iss;
        CQHRotinasAuxiliares::GetAliquotaISS(filial.GetPonteiroVelmoMunicipio(), &produto, &iss);
        item->SetAliquota(iss.GetAliquotaISS());
        item->SetSituacaoTributaria('S');
    }
}

// Data checks come before stock checks, so a zero quantity or an unknown product is refused before
// a balance is looked up. A kit also has its own values calculated, and its stock is checked
// through its components rather than as a product.
bool CQHTrataDadosPVDAV::VerificaItem(CQHDadosPVDAV* d, CQHDadosPVDAVItem* item, bool kit,
                                      bool verificaEstoque) {
    if (!ValidarDadosItem(item)) return false;
    if (kit) {
        CQHCalculoItens calculo;
        if (!calculo.CalculaValoresKit(item)) return Aviso(calculo.GetCodigoErro(), 9);
        if (verificaEstoque && !ValidarSaldoEstoqueComposicao(d, item)) return false;
    } else if (verificaEstoque && !ValidarSaldoEstoque(d, item)) {
        return false;
    }
    return true;
}

bool CQHTrataDadosPVDAV::InsereItemPVDAV(CQHDadosPVDAV* d, CQHDadosPVDAVItem* item,
                                         bool verificaEstoque, bool ipiDaTabela) {
    LimpaErro();
    CQHDadosProdutoServico produto;
    CQHDadosFilial filial;
    // Both records are needed before the item is checked: the product tells whether this is a kit,
    // and the branch selects the tax rate and the kit components.
    LeProdutoEFilial(d, item->GetPonteiroProdutoServicoChave(), &produto, &filial, 380997, 326,
                     389706, 334);
    CY soma = contas::Cy(0);
    const bool kit = produto.GetEhKitProduto() != 0;
    if (kit) {
        if (!InsereItemComposicaoPVDAV(d, item, &produto, soma, &filial)) return false;
    } else {
        AplicaAliquota(produto, filial, item);
        // Without ipiDaTabela the item keeps the IPI value it arrived with.
        if (ipiDaTabela) {
            CQHDadosTabelaPrecoValor valor;
            GetPrecoUnitarioVenda(d->GetPonteiroFilial(), item->GetPonteiroProdutoServicoChave(),
                                  d->GetPonteiroTabelaPrecoProduto(), &valor);
            item->SetVlrUnitarioIPI(valor.GetVlrUnitarioIPI());
        }
    }
    // Last step that can refuse. Log, totals and list are touched after it, which is how a refused
    // item leaves the document unchanged. The item itself may already carry a new rate or
    // components by then.
    if (!VerificaItem(d, item, kit, verificaEstoque)) return false;
    InsereLogAlteracao(d, item, kLogInclusao);
    AdicionaValores(d, *item);
    d->AdicionaItem(*item);
    return true;
}

// Builds the component list from the product's composition and adds up its value in soma, which
// both callers start at 0. It then settles the kit price against that sum.
bool CQHTrataDadosPVDAV::InsereItemComposicaoPVDAV(CQHDadosPVDAV* d, CQHDadosPVDAVItem* item,
                                                   CQHDadosProdutoServico* produto, CY& soma,
                                                   CQHDadosFilial* filial) {
    for (int i = 0; i < produto->GetQuantidadeComposicao(); ++i) {
        const CQHDadosProdutoServicoComposicao& e = produto->GetRefComposicao(i);
        // A composition can hold entries for several branches; those of other branches are neither
        // added nor priced.
        if (e.GetPonteiroFilial() != filial->GetPonteiroFilial()) continue;
        // The limit applies to the component's total over the kits sold: 2 per kit times 5000 kits
        // is 10000 and is refused, while 4999 kits give 9998 and pass.
        if (MultiplicaValor(e.GetQuantidade(), item->GetQuantidade()).int64 >= kLimiteQuantidade) {
            return Aviso(278, 9);
        }
        CQHDadosProdutoServico componente;
        const long status =
            GetConexoes()->LeBufferProdutoServico(e.GetPonteiroProdutoServicoChave(), &componente,
                                                  0xFFFF);
        if (status != 0) FalhaFatal(status, 381004, kFonte, 444);
        CQHDadosPVDAVItemComposicao elemento;
        elemento.SetPonteiroProdutoServicoChave(e.GetPonteiroProdutoServicoChave());
        // Stored per single kit, not multiplied by the item's quantity, so soma is the price of
        // one kit.
        elemento.SetQuantidade(e.GetQuantidade());
        elemento.SetTipoProdutoServico(componente.GetTipoProdutoServico());
        CQHDadosTabelaPrecoValor valor;
        const long preco = GetConexoes()->GetPrecoUnitarioVenda(
            d->GetPonteiroFilial(), e.GetPonteiroProdutoServicoChave(),
            d->GetPonteiroTabelaPrecoProduto(), &valor);
        // A component without a price in the table goes in at 0 and adds nothing to the sum.
        elemento.SetVlrUnitario(preco == 0 ? valor.GetVlrUnitarioAplicado() : contas::Cy(0));
        elemento.SetVlrUnitarioIPI(valor.GetVlrUnitarioIPI());
        // Same rule as AplicaAliquota, applied to the component's own type, so a kit can mix
        // products and services with different rates.
        if (componente.GetTipoProdutoServico() == 'P') {
            CQHDadosProdutoServicoICMS icms;
            CQHRotinasAuxiliares::GetAliquotaICMS(filial->GetPonteiroFilial(), filial->GetEstado(),
                                                  &componente, &icms);
            elemento.SetAliquota(icms.GetAliquotaICMS());
            elemento.SetSituacaoTributaria(icms.GetSituacaoTributaria());
        } else if (componente.GetTipoProdutoServico() == 'S') {
            CQHDadosProdutoServicoISS iss;
            CQHRotinasAuxiliares::GetAliquotaISS(filial->GetPonteiroVelmoMunicipio(), &componente,
                                                 &iss);
            elemento.SetAliquota(iss.GetAliquotaISS());
            elemento.SetSituacaoTributaria('S');
        }
        // The running sum is cut to cents after each component, not once at the end. Two
        // components of 0.335 give 0.33, then 0.33 + 0.335 = 0.665, cut to 0.66; a single cut at
        // the end would give 0.67.
        soma = contas::TruncaCentavos(contas::Soma(
            soma, MultiplicaValor(elemento.GetVlrUnitario(), elemento.GetQuantidade())));
        item->AdicionaComposicao(elemento);
    }
    // A kit price of 0 means it is to be derived. If no component belongs to the branch the sum is
    // 0 too, and ValidarDadosItem later refuses the price.
    if (item->GetVlrUnitario().int64 == 0) {
        item->SetVlrUnitario(soma);
        return true;
    }
    // A given price may equal the sum of the components or undercut it, but not exceed it: with a
    // sum of 30, 25 and 30 pass and 30.01 gets message 153.
    if (item->GetVlrUnitario().int64 <= soma.int64) return true;
    return Aviso(153, 9);
}

// Checks run in a fixed order and the first failure decides the code and field reported. It also
// writes to the item: the unit discount is worked out here, and the totals are calculated from the
// item afterwards.
bool CQHTrataDadosPVDAV::ValidarDadosItem(CQHDadosPVDAVItem* item) {
    LimpaErro();
    const uint8_t tipo = item->GetTipoProdutoServico();
    if (tipo != 'P' && tipo != 'S') return Aviso(122, 8);
    if (item->GetPonteiroProdutoServicoChave() == 0) return Aviso(123, 9);
    if (item->GetQuantidade().int64 <= 0) return Aviso(124, 10);
    CQHBufferDados* conexoes = GetConexoes();
    CQHDadosProdutoServico produto;
    // The read doubles as the existence check, and the record supplies the unit of measure that
    // decides which decimals the quantity may have.
    if (conexoes->LeBufferProdutoServico(item->GetPonteiroProdutoServicoChave(), &produto,
                                         0xFFFF) != 0) {
        return Aviso(tipo == 'P' ? 105 : 106, 9);
    }
    CQHDadosUnidadeMedida unidade;
    if (conexoes->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade) != 0) {
        return Aviso(220, 9);
    }
    if (!ValidarQuantidadeDecimais(item->GetQuantidade(), unidade)) return false;
    // A missing price has two messages: 248 is asked when the master record neither allows
    // changing the price table nor names one for this item type, and 125 covers the other cases.
    if (item->GetVlrUnitario().int64 <= 0) {
        CQHDadosMestre mestre;
        conexoes->LeMestre(&mestre);
        const uint32_t tabela = tipo == 'P' ? mestre.GetPonteiroTabPrecoProduto()
                                            : mestre.GetPonteiroTabPrecoServico();
        if (mestre.GetPermiteTrocaTabPreco() == 0 && tabela == 0) return Questionamento(248, 11);
        return Aviso(125, 11);
    }
    if (item->GetDescontoUnitarioDigitado().int64 < 0) return Aviso(126, 12);
    // The discount type is checked even when the discount is 0, so it must be 1 or 2 on each item.
    if (item->GetTipoDescontoDigitado() != 1 && item->GetTipoDescontoDigitado() != 2) {
        return Aviso(127, 13);
    }
    if (item->GetDescontoUnitarioDigitado().int64 > 0) {
        CY desconto = contas::TruncaCentavos(item->GetDescontoUnitarioDigitado());
        // Type 2 is a percentage of the unit price, type 1 an amount. Ten percent of 19.99 is
        // 1.999 and is cut to 1.99, so the discount is never rounded up.
        if (item->GetTipoDescontoDigitado() == 2) {
            desconto = contas::TruncaCentavos(contas::DeDuplo(
                contas::Duplo(desconto) *
                contas::Duplo(contas::TruncaCentavos(item->GetVlrUnitario())) / 100));
        }
        item->SetVlrDescontoUnitario(desconto);
    }
    CQHCalculoItens calculo;
    if (!calculo.CalculaValoresTotais(item)) return Aviso(calculo.GetCodigoErro(), 9);
    // A final value of exactly 0 is refused as well, not just a negative one.
    if (item->GetVlrFinalItem().int64 <= 0) return Aviso(128, 12);
    return true;
}

bool CQHTrataDadosPVDAV::AlteraItemPVDAV(CQHDadosPVDAV* d, CQHDadosPVDAVItem* antigo,
                                         CQHDadosPVDAVItem* novo) {
    LimpaErro();
    // States from 2 up carry the cancelled or excluded bit; 0 and 1 can still be changed. No
    // message is set here.
    if (antigo->GetSituacaoItem() >= 2) return false;
    // Logged from the old item, so the log keeps the values being replaced.
    InsereLogAlteracao(d, antigo, kLogAlteracao);
    RetiraValores(d, *antigo);
    CQHDadosProdutoServico produto;
    CQHDadosFilial filial;
    LeProdutoEFilial(d, novo->GetPonteiroProdutoServicoChave(), &produto, &filial, 404349, 881,
                     404357, 889);
    CY soma = contas::Cy(0);
    const bool kit = produto.GetEhKitProduto() != 0;
    if (kit) {
        if (!InsereItemComposicaoPVDAV(d, novo, &produto, soma, &filial)) return false;
    } else {
        AplicaAliquota(produto, filial, novo);
        CQHDadosTabelaPrecoValor valor;
        GetPrecoUnitarioVenda(d->GetPonteiroFilial(), novo->GetPonteiroProdutoServicoChave(),
                              d->GetPonteiroTabelaPrecoProduto(), &valor);
        novo->SetVlrUnitarioIPI(valor.GetVlrUnitarioIPI());
    }
    // The old line is still in the document: its quantity must not count
    // against the new one.
    m_linhaForaDoSaldo = -1;
    // First choice is identity: antigo may be the document's own line object.
    for (int i = 0; i < d->GetQuantidadeItem(); ++i) {
        if (&d->GetRefItem(i) == antigo) m_linhaForaDoSaldo = i;
    }
    // If antigo is a copy, the first line with the same product, quantity and state stands in for
    // it. Any such line will do, because leaving it out frees the same quantity.
    if (m_linhaForaDoSaldo < 0) {
        for (int i = 0; i < d->GetQuantidadeItem(); ++i) {
            const CQHDadosPVDAVItem& linha = d->GetRefItem(i);
            if (linha.GetPonteiroProdutoServicoChave() == antigo->GetPonteiroProdutoServicoChave() &&
                linha.GetQuantidade().int64 == antigo->GetQuantidade().int64 &&
                linha.GetSituacaoItem() == antigo->GetSituacaoItem()) {
                m_linhaForaDoSaldo = i;
                break;
            }
        }
    }
    const bool valido = VerificaItem(d, novo, kit, true);
    // Reset on success and on refusal alike; otherwise later stock checks would keep ignoring this
    // line.
    m_linhaForaDoSaldo = -1;
    if (!valido) return false;
    AdicionaValores(d, *novo);
    return true;
}

bool CQHTrataDadosPVDAV::CancelaItemPVDAV(CQHDadosPVDAV* d, CQHDadosPVDAVItem* item) {
    // A cancelled or excluded item has already left the totals, so a second call succeeds without
    // subtracting again.
    if (Fora(*item)) return true;
    InsereLogAlteracao(d, item, kLogAlteracao);
    // Adding works like setting the bit because Fora has ruled out states that hold it: 0 becomes
    // 2 and 1 becomes 3. The log entry above still shows the earlier state.
    item->SetSituacaoItem(static_cast<uint8_t>(item->GetSituacaoItem() + kCancelado));
    RetiraValores(d, *item);
    return true;
}

// Logs the removal even for an item already out of the totals, but withdraws values only from one
// that still counts. The item list is left as it is, so deleting the line is up to the caller.
bool CQHTrataDadosPVDAV::RemoveItemPVDAV(CQHDadosPVDAV* d, CQHDadosPVDAVItem* item) {
    InsereLogAlteracao(d, item, kLogRemocao);
    if (Fora(*item)) return true;
    RetiraValores(d, *item);
    return true;
}
