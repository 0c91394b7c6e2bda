// Coupon items: adding, discounting, cancelling and removing items, the item
// values, the coupon's item totals, kit expansion and approximate taxes.
#include "vbnucleo/regras/QHTrataDadosCupomFiscal.h"

#include <algorithm>

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHCurrencyEx.h"
#include "vbnucleo/regras/ContasMoeda.h"
#include "vbnucleo/regras/QHCalculoItens.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"

using contas::Cy;

namespace {

// A CY holds its amount times 10000, so this is a quantity of 10,000. The checks use >=, which
// makes 9,999.9999 the largest quantity a kit component can have.
constexpr int64_t kLimiteQuantidade = 10000LL * 10000;

// Origins listed here make AdicionaNovoItem demand a readable printer record on the coupon. For
// any other origin the printer is never read and the item gets no rate code from it.
bool OrigemComImpressora(uint8_t origem) {
    switch (origem) {
        case CQHDadosCupom::kOrigemCaixa:
        case CQHDadosCupom::kOrigemPV:
        case CQHDadosCupom::kOrigemDAV:
        case CQHDadosCupom::kOrigemTelaRVM:
        case CQHDadosCupom::kOrigemDAVOS:
        case CQHDadosCupom::kOrigemNotaManual:
            return true;
        default:
            return false;
    }
}

// For these origins the price table may overwrite the unit price the caller sent. An origin left
// out of the list keeps the caller's price.
bool OrigemComPrecoDaTabela(uint8_t origem) {
    switch (origem) {
        case CQHDadosCupom::kOrigemCaixa:
        case CQHDadosCupom::kOrigemTelaRVM:
        case CQHDadosCupom::kOrigemNFAvulsa:
        case CQHDadosCupom::kOrigemNotaManual:
        case CQHDadosCupom::kOrigemTelaCupom:
            return true;
        default:
            return false;
    }
}

// The line is tied to its item by the item's number and not by its place in the list, so
// RemoveItemCupomFiscal can still find it after other items have gone.
void AdicionaEspelho(CQHDadosCupom* cupom, uint32_t numero, uint8_t tipo) {
    CQHDadosCupomEspelho espelho;
    espelho.SetIndiceItem(numero);
    espelho.SetTipoMovimentacao(tipo);
    cupom->AdicionaItemEspelho(espelho);
}

}  // namespace

CQHTrataDadosCupomFiscal::~CQHTrataDadosCupomFiscal() = default;

// Runs the checks in order and stops at the first refusal, filling the item on the way. A refused
// item may therefore come back with its number and some tax fields already set. With itemJaListado
// the item is one that already sits in the coupon, so it is completed in place and not added a
// second time.
bool CQHTrataDadosCupomFiscal::AdicionaNovoItem(CQHDadosCupom* cupom, CQHDadosCupomItem* item,
                                                bool somenteValidar, bool itemJaListado) {
    LimpaErro();
    CQHBufferDados* conexoes = GetConexoes();
    const uint8_t origem = cupom->GetTipoOrigem();

    CQHDadosEmissorECF emissor;
    bool temEmissor = false;
    // The record read here is used again further down to find the printer's code for the item's
    // rate, and temEmissor tells that step whether there is a record to search.
    if (OrigemComImpressora(origem)) {
        if (cupom->GetPonteiroEmissorECF() == 0) return Aviso(208, 2);
        if (conexoes->LeBufferEmissorECF(cupom->GetPonteiroEmissorECF(), &emissor, 255) != 0) {
            return Aviso(209, 2);
        }
        temEmissor = true;
    }

    if (cupom->GetPonteiroFilial() == 0) return Aviso(129, 3);
    CQHDadosFilial filial;
    if (conexoes->LeBufferFilial(cupom->GetPonteiroFilial(), &filial) != 0) return Aviso(207, 3);

    // Once something has been received no item may be added. AtualizaValorTotalCupomFiscal, which
    // ends this method, sets the received total back to zero and would lose the payment.
    if (cupom->GetVlrTotalRecebido().int64 > 0) return Aviso(416, 7);

    const uint8_t tipo = item->GetTipoProdutoServico();
    if (tipo != CQHDadosCupomItem::kProduto && tipo != CQHDadosCupomItem::kServico) return Aviso(122, 6);
    if (item->GetPonteiroProdutoServicoChave() == 0) return Aviso(123, 7);

    CQHDadosProdutoServico produto;
    if (conexoes->LeBufferProdutoServico(item->GetPonteiroProdutoServicoChave(), &produto, 0xFFFF) != 0) {
        return Aviso(tipo == CQHDadosCupomItem::kProduto ? 105 : 106, 7);
    }
    CQHDadosUnidadeMedida unidade;
    if (conexoes->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade) != 0) {
        return Aviso(220, 7);
    }

    // Quantity and unit price must both be positive on entry, even for origins whose price is
    // replaced from the table later. The unit of measure decides how many decimals the quantity
    // may have.
    if (item->GetQuantidade().int64 <= 0) return Aviso(124, 8);
    if (!ValidarQuantidadeDecimais(item->GetQuantidade(), unidade)) return false;
    if (item->GetVlrUnitario().int64 <= 0) return Aviso(125, 9);

    // The highest number in use plus one: after a removal the count would
    // repeat a number still on the coupon and tie its mirror lines to both.
    uint32_t maiorNumero = 0;
    for (int i = 0; i < cupom->GetQuantidadeItem(); ++i) {
        // A listed item must not count its own number. If it is number 3 and the others go up to
        // 2, it gets 3 again; without the skip it would move to 4.
        if (&cupom->GetRefItem(i) == item) continue;
        maiorNumero = std::max(maiorNumero, cupom->GetRefItem(i).GetNumeroItem());
    }
    // With items 1, 2 and 3 and number 2 removed, the next item becomes 4, where the count plus
    // one would give a second 3.
    item->SetNumeroItem(maiorNumero + 1);
    item->SetCasasDecimaisValorUnitario(produto.GetCasasDecimaisValorUnitario());
    item->SetIndicadorIAT(produto.GetIndicadorIAT());

    const bool kit = produto.GetEhKitProduto() != 0;
    // A kit sells its components, so the limit is checked on what each of them would reach. 200
    // kits with 50 of a component make 10,000 and are refused with 278. Only the entries of the
    // coupon's own branch count.
    if (kit) {
        if (origem == CQHDadosCupom::kOrigemNFAvulsa) return Aviso(470, 7);
        for (int i = 0; i < produto.GetQuantidadeComposicao(); ++i) {
            const CQHDadosProdutoServicoComposicao& e = produto.GetRefComposicao(i);
            if (e.GetPonteiroFilial() != filial.GetPonteiroFilial()) continue;
            if (MultiplicaValor(item->GetQuantidade(), e.GetQuantidade()).int64 >= kLimiteQuantidade) {
                return Aviso(278, 8);
            }
        }
    }

    uint32_t tabela = 0;
    if (tipo == CQHDadosCupomItem::kProduto) {
        tabela = cupom->GetPonteiroTabelaPrecoProduto();
        CQHDadosProdutoServicoICMS icms;
        CQHRotinasAuxiliares::GetAliquotaICMS(filial.GetPonteiroFilial(), filial.GetEstado(), &produto, &icms);
        // The product's indicator picks which of the branch's two CFOP pairs applies, code and
        // pointer together. The choice is provisional, because the tax situation can still replace
        // it below.
        if (produto.GetIndicadorPPT() == 'P') {
            item->SetCodigoCFOP(filial.GetCodigoCFOPProduto());
            item->SetPonteiroVelmoCFOP(filial.GetPonteiroVelmoCFOPProduto());
        } else {
            item->SetCodigoCFOP(filial.GetCodigoCFOPMercadoria());
            item->SetPonteiroVelmoCFOP(filial.GetPonteiroVelmoCFOPMercadoria());
        }
        item->SetCodigoSituacaoTributaria(icms.GetCodigoSituacaoTributaria());
        item->SetSituacaoTributaria(icms.GetSituacaoTributaria());
        item->SetCodigoCSOSN(icms.GetCodigoCSOSN());
        item->SetPonteiroVelmoSituacaoTributaria(icms.GetPonteiroVelmoSituacaoTributaria());
        item->SetPonteiroVelmoCSOSN(icms.GetPonteiroVelmoCSOSN());
        item->SetAliquota(icms.GetAliquotaICMS());
        // Type 0 marks a product rate and type 1 a service rate. The printer lookup compares the
        // type as well, so a product at 5% never takes the code of a 5% service rate.
        item->SetTipoAliquota(0);
        item->SetPonteiroTabelaPreco(tabela);
        // Situation 'F' overrides the CFOP chosen above, so this has to run after both the
        // situation and the general CFOP have been set.
        if (item->GetSituacaoTributaria() == 'F') {
            item->SetCodigoCFOP(filial.GetCodigoCFOPSubstTributaria());
            item->SetPonteiroVelmoCFOP(filial.GetPonteiroVelmoCFOPSubstTributaria());
        }
    } else {
        // This origin takes neither services nor kits. The same kind of refusal for kits carries
        // warning 470, this one 471.
        if (origem == CQHDadosCupom::kOrigemNFAvulsa) return Aviso(471, 7);
        tabela = cupom->GetPonteiroTabelaPrecoServico();
        CQHDadosProdutoServicoISS iss;
        CQHRotinasAuxiliares::GetAliquotaISS(filial.GetPonteiroVelmoMunicipio(), &produto, &iss);
        item->SetCodigoCFOP(filial.GetCodigoCFOPServico());
        item->SetPonteiroVelmoCFOP(filial.GetPonteiroVelmoCFOPServico());
        item->SetSituacaoTributaria(CQHRotinasAuxiliares::GetSituacaoTributariaISSQN());
        item->SetAliquota(iss.GetAliquotaISS());
        item->SetTipoAliquota(1);
        item->SetPonteiroTabelaPreco(tabela);
    }

    // A kit may go without a tax situation, while any other item needs one. Situation 'T' needs a
    // rate above zero in both cases.
    if (!kit && item->GetSituacaoTributaria() == 0) return Aviso(405, 7);
    if (item->GetSituacaoTributaria() == 'T' && item->GetAliquota().int64 <= 0) return Aviso(405, 7);

    const uint32_t filialCupom = cupom->GetPonteiroFilial();
    // Here and in the three blocks below, a product without entries of that kind leaves the item's
    // fields as they were.
    if (produto.GetQuantidadeInfoFiscal() > 0) {
        CQHDadosProdutoServicoInfoFiscal info;
        CQHRotinasAuxiliares::GetInfoFiscalFilial(filialCupom, &produto, &info);
        item->SetPonteiroVelmoNaturezaReceita(info.GetPonteiroVelmoNaturezaReceita());
        item->SetPonteiroVelmoContaContabilSPED(info.GetPonteiroVelmoContaContabilSPED());
        item->SetCodigoTipoItem(info.GetCodigoTipoItem());
    }
    if (produto.GetQuantidadeIPI() > 0) {
        CQHDadosProdutoServicoIPI ipi;
        CQHRotinasAuxiliares::GetAliquotaIPI(filialCupom, &produto, &ipi);
        item->SetCodigoTributacaoSaidaIPI(ipi.GetCodigoTributacaoSaidaIPI());
    }
    if (produto.GetQuantidadePIS() > 0) {
        CQHDadosProdutoServicoPisCofins pis;
        // PIS, like COFINS below, is looked up by the coupon's movement date as well as by branch,
        // so the coupon's date must be set before items are added.
        CQHRotinasAuxiliares::GetAliquotaPIS(filialCupom, cupom->GetDataMovimentacao(), &produto, &pis);
        item->SetFatorIncidenciaPis(pis.GetFatorIncidencia());
        item->SetFatorIncidenciaDiferidaPis(pis.GetAliquotaDiferenciada());
        item->SetCstPis(pis.GetCST());
        item->SetCstDiferidaPis(pis.GetCSTDiferenciada());
    }
    if (produto.GetQuantidadeCOFINS() > 0) {
        CQHDadosProdutoServicoPisCofins cofins;
        CQHRotinasAuxiliares::GetAliquotaCOFINS(filialCupom, cupom->GetDataMovimentacao(), &produto, &cofins);
        item->SetFatorIncidenciaCofins(cofins.GetFatorIncidencia());
        item->SetFatorIncidenciaDiferidaCofins(cofins.GetAliquotaDiferenciada());
        item->SetCstCofins(cofins.GetCST());
        item->SetCstDiferidaCofins(cofins.GetCSTDiferenciada());
    }

    if (temEmissor) {
        for (int i = 0; i < emissor.GetQuantidadeAliquota(); ++i) {
            const CQHDadosEmissorECFAliquota& a = emissor.GetRefAliquota(i);
            // Rates are compared as scaled integers, so the match is exact, and the first one
            // wins. With no match the item keeps the code it came with.
            if (a.GetTipoAliquota() == item->GetTipoAliquota() &&
                a.GetAliquota().int64 == item->GetAliquota().int64) {
                item->SetCodigoAliquota(a.GetCodigoAliquota());
                break;
            }
        }
    }

    // This check waits until here because each branch above writes the CFOP, and the substitution
    // case may write it twice.
    if (item->GetCodigoCFOP().empty() || item->GetPonteiroVelmoCFOP() == 0) return Aviso(404, 7);

    // The table price must be in place before CalcularValoresItem, which derives every total from
    // the unit price. An item already listed keeps its price, as does any item of a coupon whose
    // GetOrigemCIC is not zero.
    if (OrigemComPrecoDaTabela(origem) && !itemJaListado && cupom->GetOrigemCIC() == 0) {
        CQHDadosTabelaPrecoValor valor;
        if (conexoes->GetPrecoUnitarioVenda(filialCupom, item->GetPonteiroProdutoServicoChave(), tabela,
                                            &valor) != 0) {
            return Aviso(210, 9);
        }
        item->SetVlrUnitario(valor.GetVlrUnitarioAplicado());
        item->SetVlrUnitarioIPI(valor.GetVlrUnitarioIPI());
    }

    CalcularValoresItem(item);
    // The discount can be compared only now, since a typed percentage becomes an amount inside
    // CalcularValoresItem. A discount equal to the price is refused too.
    if (item->GetVlrUnitario().int64 <= item->GetVlrDescontoUnitario().int64) return Aviso(128, 10);
    // Truncation can bring a small sale down to nothing: 0.5 of an item priced 0.01 makes 0.005,
    // which is cut to 0.00 and refused with 472.
    if (item->GetVlrFinalItem().int64 <= 0) return Aviso(472, 7);

    if (origem != CQHDadosCupom::kOrigemNFAvulsa && !VerificarDecreto_1248_de_20112012(cupom, item)) {
        return false;
    }
    // For a new item, validation ends before the coupon is touched, but the caller's item already
    // holds its number, tax data and values.
    if (somenteValidar && !itemJaListado) return true;

    // Cancelling, removing and discounting accept only an item in this situation, so it must be
    // set before the item goes into the coupon.
    item->SetSituacaoItem(CQHDadosCupomItem::kSituacaoItemVendido);
    if (!itemJaListado) cupom->AdicionaItem(*item);
    // The mirror lines are built from the last item of the list, so this call has to follow
    // AdicionaItem.
    AdicionaNovoItemEspelho(cupom);
    return AtualizaValorTotalCupomFiscal(cupom);
}

// Turns the typed discount into an amount per unit, cuts it to centavos, and only then multiplies
// by the quantity. A price of 3.50 with 7.25% gives 0.25375, cut to 0.25; for a quantity of 4 the
// discount is 1.00, where multiplying first would give 1.01. The total is 14.00 and the final
// value 13.00.
bool CQHTrataDadosCupomFiscal::CalcularValoresItem(CQHDadosCupomItem* item) {
    CY desconto = Cy(0);
    if (item->GetDescontoUnitarioDigitado().int64 > 0) {
        desconto = contas::TruncaCentavos(item->GetDescontoUnitarioDigitado());
        // The typed figure has already been cut to two decimals at this point, so a percentage
        // counts with two decimals at most.
        if (item->GetTipoDescontoDigitado() == CQHDadosCupom::kDescontoPercentual) {
            desconto = contas::TruncaCentavos(contas::DeDuplo(
                contas::Duplo(item->GetVlrUnitario()) * contas::Duplo(desconto) / 100.0));
        }
        item->SetVlrDescontoUnitario(desconto);
    }
    const CQHDadosCupomItem& i = *item;
    const CY totalIPI = contas::TruncaCentavos(contas::ProdutoDuplo(i.GetVlrUnitarioIPI(), i.GetQuantidade()));
    const CY totalDesconto = contas::TruncaCentavos(contas::ProdutoDuplo(desconto, i.GetQuantidade()));
    const CY total = contas::TruncaCentavos(contas::ProdutoDuplo(i.GetVlrUnitario(), i.GetQuantidade()));
    // A total already present (a weighing label's) stays.
    if (item->GetVlrTotalItem().int64 == 0) item->SetVlrTotalItem(total);
    // The IPI total is kept beside the other values and does not enter the final value, which is
    // the item total less the discount.
    item->SetVlrTotalIPI(totalIPI);
    item->SetVlrTotalDesconto(totalDesconto);
    item->SetVlrFinalItem(contas::Subtrai(item->GetVlrTotalItem(), totalDesconto));
    return true;
}

// One sale gives one to three mirror lines, always with the sale first, then the discount, then
// the surcharge. An empty coupon gives none and returns false.
bool CQHTrataDadosCupomFiscal::AdicionaNovoItemEspelho(CQHDadosCupom* cupom) {
    const int n = cupom->GetQuantidadeItem();
    if (n == 0) return false;
    const CQHDadosCupomItem& ultimo = cupom->GetRefItem(n - 1);
    // The item's own number: equal to the count unless an item was removed.
    const uint32_t numero = ultimo.GetNumeroItem();
    AdicionaEspelho(cupom, numero, CQHDadosCupomEspelho::kMovimentacaoVenda);
    if (ultimo.GetVlrDescontoUnitario().int64 > 0) {
        AdicionaEspelho(cupom, numero, CQHDadosCupomEspelho::kMovimentacaoDesconto);
    }
    if (ultimo.GetVlrAcrescimoUnitario().int64 > 0) {
        AdicionaEspelho(cupom, numero, CQHDadosCupomEspelho::kMovimentacaoAcrescimo);
    }
    return true;
}

// Rebuilds the item totals from scratch after each change to the list. Coupon discounts, payment
// condition amounts, the amount to pay and the amount received depend on the old items, so they
// are reset to zero and not recomputed here.
bool CQHTrataDadosCupomFiscal::AtualizaValorTotalCupomFiscal(CQHDadosCupom* cupom) {
    const CY zero = Cy(0);
    cupom->SetVlrDescontoEspecial(zero);
    cupom->SetVlrDescontoCondicaoPgto(zero);
    cupom->SetVlrAcrescimosCondicaoPagto(zero);
    cupom->SetVlrTotalDescontosItens(zero);
    cupom->SetVlrTotalAcrescimosItens(zero);
    cupom->SetVlrTotalItens(zero);
    cupom->SetVlrTotalAPagar(zero);
    cupom->SetVlrTotalRecebido(zero);
    CY descontos = zero, acrescimos = zero, itens = zero;
    for (int i = 0; i < cupom->GetQuantidadeItem(); ++i) {
        const CQHDadosCupomItem& item = cupom->GetRefItem(i);
        // A cancelled item stays in the list but adds nothing to the sums.
        if ((item.GetSituacaoItem() & CQHDadosCupomItem::kSituacaoItemCancelado) != 0) continue;
        descontos = contas::Soma(descontos, item.GetVlrTotalDesconto());
        acrescimos = contas::Soma(acrescimos, item.GetVlrTotalAcrescimo());
        // The items total is gross. Two items of 10.00 and 5.00, the first with a discount of
        // 1.00, give 15.00 here and 1.00 in the discounts.
        itens = contas::Soma(itens, item.GetVlrTotalItem());
    }
    cupom->SetVlrTotalDescontosItens(descontos);
    cupom->SetVlrTotalAcrescimosItens(acrescimos);
    cupom->SetVlrTotalItens(itens);
    return true;
}

int CQHTrataDadosCupomFiscal::IndiceItem(CQHDadosCupom* cupom, uint32_t numero) {
    const int quantidade = cupom->GetQuantidadeItem();
    // With three items, 0 and 3 both give index 2, and 4 is refused. On an empty coupon 0 gives
    // -1, which the range check catches. The 64-bit type keeps very large numbers out of range
    // without wrapping.
    const int64_t indice = numero == 0 ? quantidade - 1 : static_cast<int64_t>(numero) - 1;
    if (indice < 0 || indice >= quantidade) {
        Aviso(256, 0);
        return -1;
    }
    return static_cast<int>(indice);
}

// Cancelling keeps the item and its mirror lines and adds a cancellation line, while
// RemoveItemCupomFiscal erases all of them.
bool CQHTrataDadosCupomFiscal::CancelarItemCupomFiscal(CQHDadosCupom* cupom, uint32_t numeroItem,
                                                       bool somenteValidar) {
    const int indice = IndiceItem(cupom, numeroItem);
    if (indice < 0) return false;
    CQHDadosCupomItem& item = cupom->GetRefItem(indice);
    // An item cancelled before is no longer in the sold situation, so a second cancellation is
    // refused with 257.
    if (item.GetSituacaoItem() != CQHDadosCupomItem::kSituacaoItemVendido) return Aviso(257, 0);
    if (somenteValidar) return true;
    item.SetSituacaoItem(CQHDadosCupomItem::kSituacaoItemCancelado);
    AdicionaEspelho(cupom, item.GetNumeroItem(), CQHDadosCupomEspelho::kMovimentacaoCancelamento);
    return AtualizaValorTotalCupomFiscal(cupom);
}

bool CQHTrataDadosCupomFiscal::RemoveItemCupomFiscal(CQHDadosCupom* cupom, uint32_t numeroItem) {
    const int indice = IndiceItem(cupom, numeroItem);
    if (indice < 0) return false;
    if (cupom->GetRefItem(indice).GetSituacaoItem() != CQHDadosCupomItem::kSituacaoItemVendido) {
        return Aviso(257, 0);
    }
    // The number has to be read before the deletion, because afterwards the index points to the
    // next item or past the end.
    const uint32_t numero = cupom->GetRefItem(indice).GetNumeroItem();
    cupom->DeletarItem(indice);
    // Going backwards keeps the indexes still to be visited valid when a line is deleted. An item
    // sold with a discount loses both its lines here. The items that remain keep their numbers.
    for (int i = cupom->GetQuantidadeItemEspelho() - 1; i >= 0; --i) {
        if (cupom->GetRefItemEspelho(i).GetIndiceItem() == numero) cupom->DeletarItemEspelho(i);
    }
    return AtualizaValorTotalCupomFiscal(cupom);
}

// Works on the caller's copy of the item and writes it back to the coupon only after every check
// has passed. Even a validation therefore returns the computed discount and values in item, with
// the coupon unchanged.
bool CQHTrataDadosCupomFiscal::EfetuaAcrescimoDescontoItemCupomFiscal(
    CQHDadosCupom* cupom, CQHDadosCupomItem* item, uint32_t numeroItem, uint8_t tipoEntrada,
    uint8_t percentual, CY valor, bool somenteValidar) {
    const int indice = IndiceItem(cupom, numeroItem);
    if (indice < 0) return false;
    *item = cupom->GetItem(indice);
    if (item->GetSituacaoItem() != CQHDadosCupomItem::kSituacaoItemVendido) return Aviso(197, 0);
    // A service needs the branch's permission for discounts; a product passes without asking.
    if (item->GetTipoProdutoServico() == CQHDadosCupomItem::kServico &&
        !TemPermissaoDescontoServico(cupom->GetPonteiroFilial())) {
        return Aviso(734, 0);
    }
    // An item takes one discount or surcharge only. A second request is refused with 196 and is
    // not added to the first.
    if (item->GetVlrAcrescimoUnitario().int64 != 0 || item->GetVlrDescontoUnitario().int64 != 0) {
        return Aviso(196, 0);
    }
    // With tipoEntrada 0, valor is the discount itself, as a percentage below 100 or as an amount
    // per unit. With any other value it is the unit price wanted: 8.50 for an item of 10.00 makes
    // a discount of 1.50.
    if (tipoEntrada == 0) {
        if (percentual != 0 && valor.int64 >= 100LL * 10000) return Aviso(115, 0);
        item->SetDescontoUnitarioDigitado(valor);
        item->SetTipoDescontoDigitado(percentual != 0 ? CQHDadosCupom::kDescontoPercentual
                                                      : CQHDadosCupom::kDescontoValor);
    } else {
        // The new unit price: the difference is the discount.
        item->SetDescontoUnitarioDigitado(contas::Subtrai(item->GetVlrUnitario(), valor));
        item->SetTipoDescontoDigitado(CQHDadosCupom::kDescontoValor);
    }
    // The item already has its total, which CalcularValoresItem keeps, so only the discount and
    // the final value change.
    CalcularValoresItem(item);
    if (item->GetVlrDescontoUnitario().int64 >= item->GetVlrUnitario().int64) return Aviso(128, 0);
    if (somenteValidar) return true;

    // The coupon's item must be replaced before the totals are rebuilt, since they are summed from
    // the list.
    cupom->SetItem(indice, *item);
    if (item->GetVlrDescontoUnitario().int64 > 0) {
        AdicionaEspelho(cupom, item->GetNumeroItem(), CQHDadosCupomEspelho::kMovimentacaoDesconto);
    }
    if (item->GetVlrAcrescimoUnitario().int64 > 0) {
        AdicionaEspelho(cupom, item->GetNumeroItem(), CQHDadosCupomEspelho::kMovimentacaoAcrescimo);
    }
    return AtualizaValorTotalCupomFiscal(cupom);
}

// Appends the kit's components to the caller's list without clearing it, so the list should come
// in empty. When a later component fails, those before it are already in the list.
bool CQHTrataDadosCupomFiscal::CalculaComposicao(CQHDadosCupom* cupom, CQHDadosCupomItem* kit,
                                                 T_Lista<CQHDadosCupomItem>* componentes) {
    CQHDadosProdutoServico produto;
    if (GetConexoes()->LeProdutoServico(kit->GetPonteiroProdutoServicoChave(), &produto, 65) != 0) {
        return Aviso(206, 7);
    }
    CY soma = Cy(0);
    for (int i = 0; i < produto.GetQuantidadeComposicao(); ++i) {
        const CQHDadosProdutoServicoComposicao& e = produto.GetRefComposicao(i);
        if (e.GetPonteiroFilial() != cupom->GetPonteiroFilial()) continue;
        CQHDadosCupomItem componente;
        if (!GetItemFromComposicao(cupom, kit, &e, &componente)) return false;
        if (componente.GetQuantidade().int64 >= kLimiteQuantidade) return Aviso(278, 7);
        componentes->Adiciona(componente);
        // The sum is cut to centavos after each component. Two products of 1.485 give 1.48 and
        // then 2.965, cut to 2.96, where a single cut at the end would leave 2.97.
        soma = contas::TruncaCentavos(contas::Soma(
            soma, MultiplicaValor(componente.GetVlrUnitario(), componente.GetQuantidade())));
    }
    // A kit priced at zero takes the sum as its unit price. A price above the sum is refused with
    // 153, and one at or below it is kept.
    if (kit->GetVlrUnitario().int64 == 0) {
        kit->SetVlrUnitario(soma);
    } else if (kit->GetVlrUnitario().int64 > soma.int64) {
        return Aviso(153, 7);
    }
    CQHCalculoItens calculo;
    // The calculator reports failure through its own code, which is passed on as the warning
    // number.
    if (!calculo.CalculaValoresKit(kit, componentes)) {
        return Aviso(calculo.GetCodigoErro(), 7);
    }
    return true;
}

// Builds a component with its quantity, prices, product key and type. Everything else stays as
// Limpar leaves it, so tax fields and totals are not available on it.
bool CQHTrataDadosCupomFiscal::GetItemFromComposicao(CQHDadosCupom* cupom, CQHDadosCupomItem* kit,
                                                     const CQHDadosProdutoServicoComposicao* entrada,
                                                     CQHDadosCupomItem* componente) {
    componente->Limpar();
    CQHBufferDados* conexoes = GetConexoes();
    CQHDadosProdutoServico produto;
    if (conexoes->LeProdutoServico(entrada->GetPonteiroProdutoServicoChave(), &produto, 1) != 0) {
        return Aviso(206, 7);
    }
    CQHDadosUnidadeMedida unidade;
    if (conexoes->LeUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade) != 0) {
        return Aviso(220, 7);
    }
    // The entry's quantity is per kit, so 3 kits with 2 of a component need 6. The result follows
    // the decimals of the component's own unit of measure, not those of the kit.
    CQHCurrencyEx quantidade(MultiplicaValor(entrada->GetQuantidade(), kit->GetQuantidade()), 4,
                             ARREDONDAMENTO_TRUNCA);
    quantidade.SetTipoDecimais(unidade.GetCasasDecimais());
    CQHDadosTabelaPrecoValor valor;
    conexoes->GetPrecoUnitarioVenda(cupom->GetPonteiroFilial(), entrada->GetPonteiroProdutoServicoChave(),
                                    cupom->GetPonteiroTabelaPrecoProduto(), &valor);
    componente->SetQuantidade(quantidade.m_valor);
    componente->SetVlrUnitario(valor.GetVlrUnitarioAplicado());
    componente->SetVlrUnitarioIPI(valor.GetVlrUnitarioIPI());
    componente->SetPonteiroProdutoServicoChave(produto.GetPonteiroProdutoServicoChave());
    componente->SetTipoProdutoServico(produto.GetTipoProdutoServico());
    return true;
}

// The value is cleared first, so an item that is not sold, or whose product has no approximate
// tax, ends with zero and still returns true. False means that the product could not be read, and
// no warning is set here for it.
bool CQHTrataDadosCupomFiscal::CalcularValorAproxTributos(uint32_t filial, CQHDadosCupomItem* item) {
    item->SetVlrTotalAproxTributos(Cy(0));
    if (item->GetSituacaoItem() != CQHDadosCupomItem::kSituacaoItemVendido) return true;
    CQHDadosProdutoServico produto;
    if (GetConexoes()->LeBufferProdutoServico(item->GetPonteiroProdutoServicoChave(), &produto, 0xFFFF) != 0) {
        return false;
    }
    CQHDadosProdutoServicoInfoFiscal info;
    CQHRotinasAuxiliares::GetInfoFiscalFilial(filial, &produto, &info);
    const CY taxa = info.GetTotalAproximadoTributos();
    if (taxa.int64 <= 0) return true;
    // The registered figure is either an amount per unit or a percentage of the final value. An
    // amount of 0.50 for 3 units gives 1.50; 13.45% of 20.00 gives 2.69.
    CY valor = info.GetTotalAproximadoTributosEmValor() != 0
                   ? MultiplicaValor(taxa, item->GetQuantidade())
                   : DivideValorPorDouble(MultiplicaValor(taxa, item->GetVlrFinalItem()), 100.0);
    CQHCurrencyEx arredondado(valor, 2, ARREDONDAMENTO_NORMAL);
    arredondado.Normaliza();
    item->SetVlrTotalAproxTributos(arredondado.m_valor);
    return true;
}
