// The coupon registers of the LFPD file: A300 and C550 for the documents of
// the manual-sale and coupon screens, A350 and C600 (with the printer and its
// summary map) for the other fiscal coupons; stand-alone invoices in none.
#include "vbnucleo/acesso/CursorCupomFiscal.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/base/QHCurrencyEx.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCupomItem.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/sped/CampoSped.h"
#include "vbnucleo/sped/ConfereLeituraSped.h"
#include "vbnucleo/sped/QHGeradorArquivoCotepe3505.h"

namespace {

using F = CCampoSped;
using Cupom = CQHDadosCupom;

// The coupon registers write the CPF field before the CNPJ field, the reverse of 0000 and 0150, so
// the order of these two calls matters. Both get the same stored number.
void Cnpj(std::string& l, const std::string& v) { F::Documento(l, v, 14, ""); }
void Cpf(std::string& l, const std::string& v) { F::Documento(l, v, 11, ""); }

// Adds the scaled integers, so no cents are lost. The operands are copies and the caller's amounts
// do not change.
CURRENCY Mais(CURRENCY a, CURRENCY b) {
    a.int64 += b.int64;
    return a;
}

// A running total cut to 2 decimals after every addition.
class Soma2 {
public:
    Soma2() = default;
    // The starting amount goes through += as well, so it is cut like the later ones.
    explicit Soma2(CURRENCY inicial) { *this += inicial; }
    // Cutting at each step is not the same as cutting once at the end: 1.239 twice gives 1.23,
    // then 1.23 + 1.239 = 2.469, kept as 2.46, while the full sum 2.478 would give 2.47. Replacing
    // this with one final cut would change the totals in the file.
    Soma2& operator+=(CURRENCY v) {
        m_valor.m_valor.int64 += v.int64;
        m_valor.Normaliza();
        return *this;
    }
    CURRENCY Valor() const { return m_valor.m_valor; }

private:
    CQHCurrencyEx m_valor{CURRENCY{}, 2, ARREDONDAMENTO_TRUNCA};
};

// Decides which pair of registers a coupon belongs to: A300 and C550 when true, A350 and C600 when
// false.
bool TelaVenda(uint8_t origem) {
    return origem == Cupom::kOrigemTelaRVM || origem == Cupom::kOrigemTelaCupom;
}

// Discount of the whole coupon: payment terms, special discount and the sum given on its items. It
// covers goods and services together, so it is not split by the register that shows it.
CURRENCY DescontoCupom(const Cupom& c) {
    return Mais(Mais(c.GetVlrDescontoCondicaoPgto(), c.GetVlrDescontoEspecial()),
                c.GetVlrTotalDescontosItens());
}

// An item's discount is its own plus its share of the one spread over the coupon; AcrescimoItem
// does the same for surcharges.
CURRENCY DescontoItem(const CQHDadosCupomItem& i) {
    return Mais(i.GetVlrTotalDesconto(), i.GetVlrDescontoRateio());
}

CURRENCY AcrescimoItem(const CQHDadosCupomItem& i) {
    return Mais(i.GetVlrTotalAcrescimo(), i.GetVlrAcrescimoRateio());
}

// "02" for a cancelled coupon.
const char* Situacao(const Cupom& c) { return c.GetSituacao() == 2 ? "02|" : "00|"; }

// The fields A350 and C600 share: participant, model, situation, printer,
// its summary map's counters, COO and issue date.
void CabecaEcf(std::string& l, const Cupom& cupom, const CQHDadosCliente& cliente,
               const CQHDadosEmissorECF& emissor, const CQHDadosMapaResumo& mapa) {
    // Writes nothing about amounts: A350 goes on with the CFPS and C600 goes straight to the total
    // payable, so a field added here would shift both registers.
    Cpf(l, cliente.GetCnpjCpf());
    Cnpj(l, cliente.GetCnpjCpf());
    l += "2D|";
    l += Situacao(cupom);
    F::Numero(l, emissor.GetNroCaixa(), 0, false, true);
    F::Campo(l, emissor.GetNumeroSerial());
    F::Numero(l, mapa.GetCRO(), 0, false, true);
    F::Numero(l, mapa.GetCRZ(), 0, false, true);
    F::Numero(l, cupom.GetNumeroCOO(), 0, false, true);
    F::Data(l, cupom.GetDataEmissao());
}

}  // namespace

// The common walk of the four coupon registers. `trata` answers false only to end the whole
// generation; for a coupon that yields no line it must return true so the walk goes on. The
// template can live in this file because its callers are here.
template <class Trata>
bool CQHGeradorArquivoCotepe3505::ParaCadaCupom(bool telaVenda, Trata trata) {
    // The coupons with their items, a batch at a time.
    CCursorCupomFiscal cursor(3);
    // A period without coupons skips the loop and returns true, so the registers are simply
    // absent.
    for (uint32_t i = 0; i < PosicoesCupons.Quantidade; ++i) {
        const CQHDadosCupom* lido = nullptr;
        if (cursor.Le(GetConexoes(), PosicoesCupons.Quantidade, PosicoesCupons.Lista, i, &lido) !=
            0) {
            return false;
        }
        const CQHDadosCupom& cupom = *lido;
        const uint8_t origem = cupom.GetTipoOrigem();
        // Stand-alone invoices are dropped first. The comparison then keeps one of the two groups,
        // so calling the walk once with true and once with false covers the remaining coupons
        // without overlap.
        if (origem == Cupom::kOrigemNFAvulsa || TelaVenda(origem) != telaVenda) continue;
        if (!trata(cupom)) return false;
    }
    return true;
}

bool CQHGeradorArquivoCotepe3505::ClienteCupom(const CQHDadosCupom& cupom,
                                               CQHDadosCliente* cliente) {
    // A coupon with no customer, pointer 0, uses the integration customer of the branch.
    const uint32_t numero = cupom.GetPonteiroCliente() != 0
                                ? cupom.GetPonteiroCliente()
                                : DadosFilial.GetPonteiroClienteIntegracao();
    // Unlike Participante, this does not add the number to m_participantes: coupon lines carry the
    // CPF or CNPJ itself, not a customer code, and need no 0150.
    return GetConexoes()->LeBufferCliente(numero, cliente) >= 0;
}

bool CQHGeradorArquivoCotepe3505::Emissor(const CQHDadosCupom& cupom, uint8_t detalhe,
                                          CQHDadosEmissorECF* emissor) {
    // `detalhe` is passed on as the third argument of the read; C600 asks for 255 and the other
    // three registers for 1.
    return GetConexoes()->LeBufferEmissorECF(cupom.GetPonteiroEmissorECF(), emissor, detalhe) >= 0;
}

bool CQHGeradorArquivoCotepe3505::GetNaturezaOperacao(uint32_t cfop, uint32_t data,
                                                      CQHDadosNaturezaOperacao* natureza) {
    *natureza = CQHDadosNaturezaOperacao();
    // An item without a CFOP pointer has nothing to look up and leaves the nature empty, which is
    // not a failure.
    if (cfop == 0) return true;
    _REG_QH_FILTRO_NATUREZA_OPERACAOPS filtro{};
    filtro.Data = data;
    filtro.PonteiroVelmoCFOP = static_cast<uint16_t>(cfop);
    // The status is kept because it is judged twice: a negative one is taken as not found and
    // accepted, and the others go through Confere, which may still end the generation.
    const long status = GetConexoes()->LeNaturezaOperacao(&filtro, natureza);
    // Not found leaves the CFPS empty; a base that does not offer natures
    // would empty every one of them.
    if (status < 0) {
        *natureza = CQHDadosNaturezaOperacao();
        return true;
    }
    return Confere(status, OperacaoAcesso_LeNaturezaOperacao);
}

bool CQHGeradorArquivoCotepe3505::GetMapaResumo(uint32_t ecf, uint32_t data,
                                                CQHDadosMapaResumo* mapa) {
    // A failed search would give CRO and CRZ 0 as for a day without a Z.
    return m_mapas.Busca(GetConexoes(), ecf, data, mapa) >= 0;
}

// One A300 per screen coupon that has at least one service item not cancelled. Unlike the other
// coupon registers, it adds amounts with Mais, without the cut of Soma2 at each step.
bool CQHGeradorArquivoCotepe3505::MontarRegistro_A300() {
    return ParaCadaCupom(true, [this](const CQHDadosCupom& cupom) {
        CQHDadosNaturezaOperacao natureza;
        CURRENCY total{};
        CURRENCY imposto{};
        bool algum = false;
        for (int n = 0; n < cupom.GetQuantidadeItem(); ++n) {
            const CQHDadosCupomItem& item = cupom.GetRefItem(n);
            if (item.GetSituacaoItem() == 2 || item.GetTipoProdutoServico() != 'S') continue;
            algum = true;
            total = Mais(total, item.GetVlrFinalItem());
            imposto = Mais(imposto, item.GetVlrAliquota());
            // Reads natures only until one with a CFOP is found, so the CFPS comes from the first
            // service item that has one. If an item answers an empty nature, the next item is
            // tried.
            if (natureza.GetCFOP().empty() &&
                !GetNaturezaOperacao(item.GetPonteiroVelmoCFOP(), cupom.GetDataEmissao(),
                                     &natureza)) {
                return false;
            }
        }
        // A coupon with goods only, or with its services cancelled, gives no line; true lets the
        // walk go on.
        if (!algum) return true;
        CQHDadosEmissorECF emissor;
        CQHDadosCliente cliente;
        if (!Emissor(cupom, 1, &emissor) || !ClienteCupom(cupom, &cliente)) return false;
        std::string l = "|A300|";
        Cpf(l, cliente.GetCnpjCpf());
        Cnpj(l, cliente.GetCnpjCpf());
        l += "3A|";
        l += Situacao(cupom);
        l += "U||";
        F::Numero(l, cupom.GetNumeroCOO(), 0, false, true);
        // A300 shows the movement date, while C550 shows the issue date.
        F::Data(l, cupom.GetDataMovimentacao());
        F::Campo(l, natureza.GetCFPS());
        F::Valor(l, cupom.GetVlrTotalAPagar(), 2);
        F::Valor(l, DescontoCupom(cupom), 2);
        // The sum of the services goes out twice, here and again after the two fixed zeros.
        F::Valor(l, total, 2);
        l += "0,00|0,00|";
        F::Valor(l, total, 2);
        F::Valor(l, imposto, 2);
        l += '|';
        Adiciona(BA, RA300, std::move(l));
        return true;
    });
}

// One A350 per coupon outside the sales screens that has a service. Goods are still added up,
// because the line also shows their discounts, surcharges and cancelled amounts.
bool CQHGeradorArquivoCotepe3505::MontarRegistro_A350() {
    return ParaCadaCupom(false, [this](const CQHDadosCupom& cupom) {
        Soma2 desconto(DescontoCupom(cupom));
        // Includes the surcharges of the items, whereas the matching total in C600 starts from the
        // payment terms alone.
        Soma2 acrescimo(
            Mais(cupom.GetVlrAcrescimosCondicaoPagto(), cupom.GetVlrTotalAcrescimosItens()));
        Soma2 descMerc, acrMerc, impCancMerc, descServ, acrServ, total, imposto, impCancServ,
            cancelado;
        CQHDadosNaturezaOperacao natureza;
        bool servicos = false;
        for (int n = 0; n < cupom.GetQuantidadeItem(); ++n) {
            const CQHDadosCupomItem& item = cupom.GetRefItem(n);
            // Cancelling the coupon cancels each of its items, whatever their own situation says.
            const bool cancelado_ = cupom.GetSituacao() == 2 || item.GetSituacaoItem() == 2;
            if (item.GetTipoProdutoServico() == 'P') {
                descMerc += DescontoItem(item);
                acrMerc += AcrescimoItem(item);
                if (cancelado_) impCancMerc += item.GetVlrAliquota();
            } else {
                // Here whatever is not 'P' counts as a service, while A300 asks for exactly 'S'.
                servicos = true;
                if (natureza.GetCFOP().empty() &&
                    !GetNaturezaOperacao(item.GetPonteiroVelmoCFOP(), cupom.GetDataEmissao(),
                                         &natureza)) {
                    return false;
                }
                // Discounts and surcharges are added for cancelled items too; only the value and
                // the tax are split by cancellation.
                descServ += DescontoItem(item);
                acrServ += AcrescimoItem(item);
                if (!cancelado_) {
                    total += item.GetVlrFinalItem();
                    imposto += item.GetVlrAliquota();
                } else {
                    impCancServ += item.GetVlrAliquota();
                }
            }
            // Joins goods and services. With a cancelled product of 10.00 and a live service of
            // 30.00, cancelado is 10.00 and total is 30.00.
            if (cancelado_) cancelado += item.GetVlrTotalItem();
        }
        // The printer, map and customer are read only after this test, so a coupon with goods
        // alone costs no further reads.
        if (!servicos) return true;
        CQHDadosEmissorECF emissor;
        CQHDadosMapaResumo mapa;
        CQHDadosCliente cliente;
        if (!Emissor(cupom, 1, &emissor) ||
            !GetMapaResumo(cupom.GetPonteiroEmissorECF(), cupom.GetDataMovimentacao(), &mapa) ||
            !ClienteCupom(cupom, &cliente)) {
            return false;
        }
        std::string l = "|A350|";
        CabecaEcf(l, cupom, cliente, emissor, mapa);
        F::Campo(l, natureza.GetCFPS(), 0, true);
        F::Valor(l, cupom.GetVlrTotalAPagar(), 2);
        // The order of this list is the order of the fields in the line; moving an entry puts its
        // amount under another field without any error.
        for (Soma2* s : {&impCancServ, &impCancMerc, &cancelado, &descServ, &descMerc, &desconto,
                         &acrServ, &acrMerc, &acrescimo, &total, &imposto}) {
            F::Valor(l, s->Valor(), 2);
        }
        l += "0,00|0,00|0,00|";
        Adiciona(BA, RA350, std::move(l));
        return true;
    });
}

bool CQHGeradorArquivoCotepe3505::MontarRegistro_C550() {
    return ParaCadaCupom(true, [this](const CQHDadosCupom& cupom) {
        CQHDadosEmissorECF emissor;
        // The printer is read before the items are looked at, so a failure here ends the
        // generation even for a coupon that would give no C550.
        if (!Emissor(cupom, 1, &emissor)) return false;
        Soma2 desconto(DescontoCupom(cupom));
        Soma2 total, imposto;
        bool algum = false;
        for (int n = 0; n < cupom.GetQuantidadeItem(); ++n) {
            const CQHDadosCupomItem& item = cupom.GetRefItem(n);
            // Cancelled items and anything but goods stay out of the total and the tax; the
            // discount above still covers the whole coupon.
            if (item.GetTipoProdutoServico() != 'P' || item.GetSituacaoItem() == 2) continue;
            algum = true;
            total += item.GetVlrFinalItem();
            imposto += item.GetVlrAliquota();
        }
        if (!algum) return true;
        CQHDadosCliente cliente;
        if (!ClienteCupom(cupom, &cliente)) return false;
        std::string l = "|C550|";
        Cpf(l, cliente.GetCnpjCpf());
        Cnpj(l, cliente.GetCnpjCpf());
        l += "02|";
        l += Situacao(cupom);
        l += "U||";
        F::Numero(l, cupom.GetNumeroCOO(), 0, false, true);
        F::Data(l, cupom.GetDataEmissao());
        F::Valor(l, cupom.GetVlrTotalAPagar(), 2);
        F::Valor(l, desconto.Valor(), 2);
        // The goods total is written twice in a row, as two separate fields.
        F::Valor(l, total.Valor(), 2);
        F::Valor(l, total.Valor(), 2);
        F::Valor(l, imposto.Valor(), 2);
        l += '|';
        Adiciona(BC, RC550, std::move(l));
        return true;
    });
}

// One C600 per coupon outside the sales screens that has goods. Each live goods item falls into a
// single tax group, and services count only for their discounts, surcharges, tax and cancelled
// value.
bool CQHGeradorArquivoCotepe3505::MontarRegistro_C600() {
    return ParaCadaCupom(false, [this](const CQHDadosCupom& cupom) {
        CQHDadosEmissorECF emissor;
        CQHDadosMapaResumo mapa;
        // Both reads come before the items, so a coupon with services alone also needs its printer
        // and map to be readable.
        if (!Emissor(cupom, 255, &emissor) ||
            !GetMapaResumo(cupom.GetPonteiroEmissorECF(), cupom.GetDataMovimentacao(), &mapa)) {
            return false;
        }
        Soma2 desconto(DescontoCupom(cupom));
        Soma2 acrescimo(cupom.GetVlrAcrescimosCondicaoPagto());
        Soma2 cancServ, cancMerc, cancelado, descServ, descMerc, acrServ, acrMerc, impServ,
            tributado, impTributado, isento, naoTributado, substituicao;
        bool mercadorias = false;
        for (int n = 0; n < cupom.GetQuantidadeItem(); ++n) {
            const CQHDadosCupomItem& item = cupom.GetRefItem(n);
            const bool cancelado_ = cupom.GetSituacao() == 2 || item.GetSituacaoItem() == 2;
            if (item.GetTipoProdutoServico() == 'P') {
                mercadorias = true;
                descMerc += DescontoItem(item);
                acrMerc += AcrescimoItem(item);
                // Cancellation is tested before the tax situation, so a cancelled item of 50.00
                // with 'F' adds 50.00 to cancMerc and nothing to substituicao.
                if (cancelado_) {
                    cancMerc += item.GetVlrFinalItem();
                } else if (item.GetSituacaoTributaria() == 'F') {
                    substituicao += item.GetVlrFinalItem();
                } else if (item.GetSituacaoTributaria() == 'I') {
                    isento += item.GetVlrFinalItem();
                } else if (item.GetSituacaoTributaria() == 'N') {
                    naoTributado += item.GetVlrFinalItem();
                } else {
                    // Takes every situation other than 'F', 'I' and 'N', and is the only group
                    // whose tax is added.
                    tributado += item.GetVlrFinalItem();
                    impTributado += item.GetVlrAliquota();
                }
            } else {
                descServ += DescontoItem(item);
                acrServ += AcrescimoItem(item);
                // A live service gives only its tax to this line; its value shows up only when it
                // is cancelled.
                if (!cancelado_) {
                    impServ += item.GetVlrAliquota();
                } else {
                    cancServ += item.GetVlrFinalItem();
                }
            }
            // Equals the goods and services cancelled above, but with its own cut after each item,
            // so amounts with more than 2 decimals can make it differ from cancServ plus cancMerc
            // by a cent.
            if (cancelado_) cancelado += item.GetVlrFinalItem();
        }
        if (!mercadorias) return true;
        CQHDadosCliente cliente;
        if (!ClienteCupom(cupom, &cliente)) return false;
        std::string l = "|C600|";
        CabecaEcf(l, cupom, cliente, emissor, mapa);
        F::Valor(l, cupom.GetVlrTotalAPagar(), 2);
        // Fifteen amounts in field order, the cancelled ones first and the tax groups last; the
        // list must keep step with the layout of C600.
        for (Soma2* s : {&cancServ, &cancMerc, &cancelado, &descServ, &descMerc, &desconto,
                         &acrServ, &acrMerc, &acrescimo, &impServ, &tributado, &impTributado,
                         &isento, &naoTributado, &substituicao}) {
            F::Valor(l, s->Valor(), 2);
        }
        Adiciona(BC, RC600, std::move(l));
        return true;
    });
}
