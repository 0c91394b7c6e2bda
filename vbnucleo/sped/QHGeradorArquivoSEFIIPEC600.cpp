// The SEF II file's C600 group: the coupons the fiscal printer issued, with
// the printer, its daily summary and the coupon's sixteen values.
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/sped/CampoSped.h"
#include "vbnucleo/sped/QHGeradorArquivoSEFIIPE.h"

namespace {

using F = CCampoSped;

// Adds on the integer inside CURRENCY, which counts ten-thousandths, so totals carry no
// floating-point rounding: 100000 plus 50000 is 150000, or 15.00.
void Soma(CURRENCY& total, CURRENCY valor) { total.int64 += valor.int64; }

}  // namespace

// Goes through the items once and gathers the coupon's totals in a record that starts at zero, so
// a coupon without items gives zeros. AdicionaLinhasC600 writes part of the result and
// AdicionaLinhasC605 the service part.
REG_QH_SEF_VALORES_CFC600 CQHGeradorArquivoSEFIIPE::GetValoresCupom(const CQHDadosCupom& cupom) {
    REG_QH_SEF_VALORES_CFC600 v{};
    const bool cupomCancelado = Cancelado(cupom);
    for (int j = 0; j < cupom.GetQuantidadeItem(); ++j) {
        const CQHDadosCupomItem& item = cupom.GetRefItem(j);
        const bool cancelado = cupomCancelado || ItemCancelado(item);
        const uint8_t st = item.GetSituacaoTributaria();
        const CURRENCY final = item.GetVlrFinalItem();
        // The item's own discount and its Rateio part are joined here, and the surcharge likewise,
        // so each reaches the totals as one amount.
        CURRENCY desconto = item.GetVlrTotalDesconto();
        Soma(desconto, item.GetVlrDescontoRateio());
        CURRENCY acrescimo = item.GetVlrTotalAcrescimo();
        Soma(acrescimo, item.GetVlrAcrescimoRateio());
        // The gross value is nonzero only when the item or its whole coupon is cancelled, so it
        // can be added below without another test. Cancelled items of 4.85 and 3.00 in a valid
        // coupon bring ProdutosCancelados to 7.85.
        const CURRENCY bruto =
            cancelado ? MultiplicaValor(item.GetVlrUnitario(), item.GetQuantidade()) : CURRENCY{};
        if (item.GetTipoProdutoServico() == 'P') {
            Soma(v.ProdutosCancelados, bruto);
            Soma(v.ProdutosDescontos, desconto);
            Soma(v.ProdutosAcrescimos, acrescimo);
            // Only the item's own cancellation stops it here, after its discount and surcharge
            // were counted. In a cancelled coupon the exempt, untaxed and substitution items still
            // reach their totals; only the taxed branch tests the coupon.
            if (ItemCancelado(item)) continue;
            if (st == 'I') {
                Soma(v.ProdutosIsentos, final);
            } else if (st == 'N') {
                Soma(v.ProdutosNaoTributados, final);
            } else if (st == 'F') {
                Soma(v.ProdutosSubstituicao, final);
            } else if (!cupomCancelado) {
                // A cancelled coupon has neither ICMS base nor ICMS.
                Soma(v.BaseICMS, final);
                // With a final value of 10.00 and a rate of 18.00 this adds 1.80.
                Soma(v.ValorICMS, Imposto(final, item.GetAliquota()));
            }
            continue;
        }
        Soma(v.ServicosCancelados, bruto);
        Soma(v.ServicosDescontos, desconto);
        Soma(v.ServicosAcrescimos, acrescimo);
        if (ItemCancelado(item)) continue;
        // A service at rate 0 adds nothing to the taxed total or to the ISS base.
        if (item.GetAliquota().int64 > 0) {
            Soma(v.ServicosTributados, final);
            Soma(v.BaseISS, final);
        }
        // The ISS once, from the rate (not also the item's stored tax value).
        Soma(v.ValorISS, Imposto(final, item.GetAliquota()));
        if (st == 'I') Soma(v.ServicosIsentos, final);
    }
    return v;
}

// Writes for each printer coupon its C600, then C605 if it has taxed services, then the item
// lines. The coupon positions must be in m_posicoes before the call. The first failed read ends
// the run with false.
bool CQHGeradorArquivoSEFIIPE::AdicionaLinhasC600() {
    for (uint32_t i = 0; i < m_posicoes.Quantidade; ++i) {
        const CQHDadosCupom* lido = nullptr;
        if (!LeCupom(i, &lido)) return false;
        const CQHDadosCupom& cupom = *lido;
        // Coupons that give no line are left out before the buyer, printer and summary are read,
        // so those reads cost nothing for them.
        const uint8_t origem = cupom.GetTipoOrigem();
        // The stand-alone invoice was never printed by the fiscal printer.
        if (origem == CQHDadosCupom::kOrigemTelaRVM || origem == CQHDadosCupom::kOrigemTelaCupom ||
            origem == CQHDadosCupom::kOrigemNFAvulsa ||
            (Cancelado(cupom) && cupom.GetQuantidadeItem() == 0)) {
            continue;
        }
        CQHDadosCliente comprador;
        if (!LeComprador(cupom, &comprador)) return false;
        CQHDadosEmissorECF ecf;
        if (GetConexoes()->LeBufferEmissorECF(cupom.GetPonteiroEmissorECF(), &ecf, 1) < 0)
            return false;
        const REG_QH_SEF_VALORES_CFC600 v = GetValoresCupom(cupom);
        // The summary is looked up by printer and movement date, while the line below carries the
        // issue date. m_mapas keeps what it found, so coupons of one printer and day share a
        // single search.
        CQHDadosMapaResumo mapa;
        // A failed search would give CRO and CRZ 0 as for a day without a Z.
        if (m_mapas.Busca(GetConexoes(), cupom.GetPonteiroEmissorECF(), cupom.GetDataMovimentacao(),
                          &mapa) < 0) {
            return false;
        }
        std::string l = "|";
        F::Campo(l, "C600", 4);
        // The same document is offered to both fields: 11 digits fill the first, 14 the second,
        // and the one that does not fit holds "0".
        F::Documento(l, comprador.GetCnpjCpf(), 11, "0");
        F::Documento(l, comprador.GetCnpjCpf(), 14, "0");
        F::Campo(l, "02", 2);
        F::Campo(l, Cancelado(cupom) ? "90" : "00");
        F::Campo(l, ecf.GetCodigo());
        F::Campo(l, ecf.GetNumeroSerial(), 20);
        F::Numero(l, mapa.GetCRO(), 0, false, true);
        F::Numero(l, mapa.GetCRZ(), 0, false, true);
        F::Numero(l, cupom.GetNumeroCOO(), 9, false, true);
        F::Data(l, cupom.GetDataEmissao());
        F::Campo(l, "SP10", 4);
        F::Valor(l, cupom.GetVlrTotalAPagar(), 2);
        // The order of this list is the order of the fields, so it must not be rearranged. A
        // product of 10.00 at 18.00 and a service of 100.00 give 0,00, 0,00, 0,00, 100,00, 10,00,
        // 1,80 and three zeros.
        for (const CURRENCY& valor :
             {v.ProdutosCancelados, v.ProdutosDescontos, v.ProdutosAcrescimos, v.ServicosTributados,
              v.BaseICMS, v.ValorICMS, v.ProdutosIsentos, v.ProdutosNaoTributados,
              v.ProdutosSubstituicao}) {
            F::Valor(l, valor, 2);
        }
        AdicionaLinha(l);
        // One flag decides both C605 and C615, so the two kinds of line appear together or not at
        // all.
        const bool comServicos = v.ServicosTributados.int64 != 0;
        if (comServicos) AdicionaLinhasC605(v);
        if (!AdicionaLinhasC610(cupom, comServicos)) return false;
    }
    return true;
}

// Writes the service totals in field order. GetValoresCupom leaves Reservado at zero, so the last
// field is 0,00.
bool CQHGeradorArquivoSEFIIPE::AdicionaLinhasC605(const REG_QH_SEF_VALORES_CFC600& v) {
    std::string l = "|";
    F::Campo(l, "C605", 4);
    for (const CURRENCY& valor : {v.ServicosCancelados, v.ServicosDescontos, v.ServicosAcrescimos,
                                  v.BaseISS, v.ValorISS, v.ServicosIsentos, v.Reservado}) {
        F::Valor(l, valor, 2);
    }
    AdicionaLinha(l);
    return true;
}

// Gives a line to cancelled items too, with their tax fields at zero. A failure in AdicionaItem
// ends the coupon with false.
bool CQHGeradorArquivoSEFIIPE::AdicionaLinhasC610(const CQHDadosCupom& cupom, bool comC615) {
    for (int j = 0; j < cupom.GetQuantidadeItem(); ++j) {
        const CQHDadosCupomItem& item = cupom.GetRefItem(j);
        std::string l = "|";
        F::Campo(l, "C610", 4);
        if (!AdicionaItem(l, item)) return false;
        const uint8_t st = item.GetSituacaoTributaria();
        const CURRENCY final = item.GetVlrFinalItem();
        // "vale" looks at the item alone, "ativo" at the coupon as well. This is the split of
        // GetValoresCupom: taxed amounts need both, while exempt, untaxed and substitution amounts
        // need only a valid item.
        const bool vale = !ItemCancelado(item);
        const bool ativo = vale && !Cancelado(cupom);
        F::Valor(l, ativo && st == 'T' ? final : CURRENCY{}, 2);
        F::Valor(l, ativo && item.GetTipoProdutoServico() == 'P' ? item.GetAliquota() : CURRENCY{},
                 2);
        F::Valor(l, ativo ? Imposto(final, item.GetAliquota()) : CURRENCY{}, 2);
        F::Valor(l, vale && st == 'I' ? final : CURRENCY{}, 2);
        F::Valor(l, vale && st == 'N' ? final : CURRENCY{}, 2);
        F::Valor(l, vale && st == 'F' ? final : CURRENCY{}, 2);
        AdicionaLinha(l);
        // Follows each C610 directly, products included, so the two lines of an item stay side by
        // side.
        if (comC615) AdicionaLinhasC615(cupom, item);
    }
    return true;
}

// Writes zeros for a product or a cancelled item. A valid service puts its value in the first
// amount when the rate is above 0 and in the fourth when it is 0: 100.00 at 5.00 gives 100,00,
// 5,00, 5,00 and 0,00.
bool CQHGeradorArquivoSEFIIPE::AdicionaLinhasC615(const CQHDadosCupom&,
                                                  const CQHDadosCupomItem& item) {
    const bool servico = item.GetTipoProdutoServico() == 'S' && !ItemCancelado(item);
    const CURRENCY final = item.GetVlrFinalItem();
    const int64_t aliquota = item.GetAliquota().int64;
    std::string l = "|";
    F::Campo(l, "C615", 4);
    F::Valor(l, servico && aliquota > 0 ? final : CURRENCY{}, 2);
    F::Valor(l, servico ? item.GetAliquota() : CURRENCY{}, 2);
    F::Valor(l, servico ? Imposto(final, item.GetAliquota()) : CURRENCY{}, 2);
    F::Valor(l, servico && aliquota == 0 ? final : CURRENCY{}, 2);
    F::Campo(l, "0");
    AdicionaLinha(l);
    return true;
}
