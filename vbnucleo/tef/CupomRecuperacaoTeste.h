/*
 * Builds sample coupons in memory and gives tests a fixture that writes them to the recovery file
 * and reads them back. CupomCompleto and CupomPequeno fill the nested lists from the inside out,
 * and Transacao supplies the card transactions of the full one. The fixture's Grava and Le pass a
 * coupon through CQHGeradorXMLCupomFiscal under one serial, while LeTudo and GravaTudo reach the
 * same file as raw bytes. The environment member has to exist before any of this, since it
 * redirects the settings store to a temporary folder.
 */
#pragma once
// Coupons and a test fixture shared by the recovery-file tests: a full coupon
// with every list populated, a small one for the committed fixture, and a
// setting whose installation folder and salt are the test's own.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/tef/AmbienteRecuperacaoTeste.h"
#include "vbnucleo/tef/QHGeradorXMLCupomFiscal.h"

namespace cupomteste {

// Written and read under the same serial; it also forms the file name, QHBE091010100011201234.xml.
inline constexpr const char* kSerial = "BE091010100011201234";

// Binary mode keeps the line ends as stored. A file that cannot be opened gives an empty string,
// the same as an empty file.
inline std::string LeTudo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void GravaTudo(const std::string& caminho, const std::string& conteudo) {
    // Replaces the former content. The temporary stream closes at the end of the statement, so the
    // bytes are in the file when the function returns.
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << conteudo;
}

// The number n shows in three fields, so transactions can be told apart: n = 1 gives a total of
// 150,0001, identification 123457 and control code CTRL-1.
inline CQHDadosCupomTEF Transacao(int n) {
    CQHDadosCupomTEF tef;
    tef.SetValorTotal(CyDe(1500000 + n));
    tef.SetValorOriginal(CyDe(1500000));
    tef.SetValorTroco(CyDe(100));
    // The smallest negative amount, -0,0001: a sign or a last decimal lost on the way would show.
    tef.SetValorDesconto(CyDe(-1));
    tef.SetNumeroIdentificacao(123456 + n);
    tef.SetDataComprovante(20261214);
    tef.SetHoraComprovante(101530);
    tef.SetDataPreDatado(20270115);
    tef.SetRedeAdquirente("REDE");
    tef.SetNSU("000123456789");
    tef.SetCodigoAutenticacao("AUT 1");
    tef.SetCodigoAutorizacao("A1B2C3");
    tef.SetCodigoControle("CTRL-" + std::to_string(n));
    tef.SetNomeCartaoAdministradora("VISA");
    tef.SetQuantidadeParcelas(3);
    tef.SetComando(CQHDadosCupomTEF::kComandoVenda);
    tef.SetTipoTransacao(11);
    tef.SetTipoFinanciamento(2);
    tef.SetSituacaoTEF(CQHDadosCupomTEF::kSituacaoConfirmada);
    tef.SetFlagModuloTef(1);
    // The receipt lines mix leading and trailing blanks, an empty line and one of blanks only. A
    // reader that trims text or drops empty elements would change the layout or the line count.
    tef.AdicionaViaUnica("      COMPROVANTE DE VENDA");
    tef.AdicionaViaUnica("");
    tef.AdicionaViaUnica("VALOR:      R$ 150,00   ");
    tef.AdicionaCupomReduzido("REDE  NSU 000123456789");
    tef.AdicionaViaCliente("   VIA CLIENTE   ");
    tef.AdicionaViaCliente("    ");
    tef.AdicionaViaEstabelecimento("  VIA ESTABELECIMENTO");
    tef.AdicionaViaEstabelecimento("ASSINATURA: ________");
    return tef;
}

// A coupon with every list populated and every carried field set.
inline CQHDadosCupom CupomCompleto() {
    CQHDadosCupom c;
    // The largest 32-bit unsigned value; passing through a signed 32-bit number would turn it into
    // -1.
    c.SetUltimaOperacaoRealizada(4294967295u);
    c.SetVlrDescontoEspecial(CyDe(50000));
    c.SetDescontoEspecialDigitado(CyDe(1));
    c.SetVlrDescontoCondicaoPgto(CyDe(12345));
    c.SetVlrAcrescimosCondicaoPagto(CyDe(-5000));
    c.SetVlrTotalDescontosItens(CyDe(7));
    c.SetVlrTotalAcrescimosItens(CyDe(8));
    // Amounts are in ten-thousandths: items 1.234,56 less the special discount of 5,00 give the
    // 1.229,56 to pay. The other discounts and surcharges are not part of that sum.
    c.SetVlrTotalItens(CyDe(12345600));
    c.SetVlrTotalAPagar(CyDe(12295600));
    c.SetVlrTotalRecebido(CyDe(13000000));
    c.SetPosicao(3);
    c.SetDataPosicao(20261214);
    c.SetNumeroCOO(123456);
    c.SetNumeroCCF(4567);
    c.SetNumeroGNF(89);
    c.SetPonteiroEmissorECF(2);
    c.SetDataMovimentacao(20261214);
    c.SetDataEmissao(20261214);
    c.SetHoraEmissao(101500);
    c.SetDataGravacao(20261214);
    c.SetHoraGravacao(101600);
    c.SetPonteiroCliente(77);
    c.SetPonteiroVendedor(5);
    c.SetPonteiroFilial(1);
    c.SetPonteiroTabelaPrecoProduto(10);
    c.SetPonteiroTabelaPrecoServico(11);
    c.SetChaveCompostaPVDAV(0x8000000000000123ull);
    // The top bit is set, so a signed reading would be negative, and the low digits do not fit a
    // double exactly.
    c.SetNumeroSequencialPVDAV(-42);
    c.SetTipoDescontoDigitado(CQHDadosCupom::kDescontoPercentual);
    c.SetTipoOrigem(CQHDadosCupom::kOrigemDAV);
    c.SetSituacao(0);
    // Outer blanks, a double space, a CR LF and an accented letter in one text. XML parsers turn a
    // raw CR LF into LF, so line ends need care on both sides.
    c.SetMensagem("  Obrigado\r\npela  preferência!  ");
    c.SetCupomFiscalAberto(1);
    c.SetEmissaoConcluidaPVDAV(1);
    c.SetNumeroNotaManual(999);
    c.SetDataEmissaoNotaManual(20261213);
    c.SetInfoEquipamento("ECF-IF MODELO X");
    for (int i = 0; i < 2; ++i) {
        CQHDadosCupomItem item;
        // For the first item 1,5 x 3,99 = 5,985, and 18% of that is 1,0773, the values set below.
        // The second has quantity 1,5001 with the same totals, so quantity and total are not meant
        // to agree there.
        item.SetQuantidade(CyDe(15000 + i));
        item.SetVlrUnitario(CyDe(39900));
        // The small amounts from here on differ from one another within the item, so two fields
        // swapped in the file would not compare equal.
        item.SetVlrUnitarioIPI(CyDe(1));
        item.SetVlrDescontoUnitario(CyDe(2));
        item.SetVlrAcrescimoUnitario(CyDe(3));
        item.SetVlrTotalItem(CyDe(59850));
        item.SetVlrTotalIPI(CyDe(4));
        item.SetVlrTotalDesconto(CyDe(5));
        item.SetVlrTotalAcrescimo(CyDe(6));
        item.SetVlrDescontoRateio(CyDe(7));
        item.SetVlrAcrescimoRateio(CyDe(8));
        item.SetVlrFinalItem(CyDe(59849));
        item.SetDescontoUnitarioDigitado(CyDe(9));
        item.SetAliquota(CyDe(180000));
        item.SetVlrAliquota(CyDe(10773));
        item.SetVlrIPI(CyDe(11));
        item.SetFatorIncidenciaPis(CyDe(165));
        item.SetFatorIncidenciaCofins(CyDe(760));
        item.SetFatorIncidenciaDiferidaPis(CyDe(12));
        item.SetFatorIncidenciaDiferidaCofins(CyDe(13));
        item.SetNumeroItem(static_cast<uint32_t>(i + 1));
        item.SetPonteiroProdutoServicoChave(1000 + static_cast<uint32_t>(i));
        item.SetPonteiroVelmoNaturezaReceita(14);
        item.SetPonteiroVelmoContaContabilSPED(15);
        item.SetPonteiroTabelaPreco(16);
        // Largest 16-bit value; the 255 in the tax situation below is likewise the largest for 8
        // bits.
        item.SetCodigoTipoItem(65535);
        item.SetPonteiroVelmoCFOP(5102);
        item.SetCstPis(1);
        item.SetCstDiferidaPis(2);
        item.SetCstCofins(3);
        item.SetCstDiferidaCofins(4);
        item.SetCodigoAliquota("T1800");
        item.SetCodigoSituacaoTributaria("000");
        item.SetCodigoCSOSN("102");
        item.SetCodigoTributacaoSaidaIPI("50");
        item.SetCodigoCFOP("5102");
        item.SetTipoAliquota(1);
        item.SetSituacaoItem(CQHDadosCupomItem::kSituacaoItemVendido);
        item.SetTipoDescontoDigitado(1);
        item.SetTipoProdutoServico(CQHDadosCupomItem::kProduto);
        item.SetCasasDecimaisValorUnitario(2);
        item.SetIndicadorIAT('A');
        item.SetSituacaoTributaria(255);
        item.SetPonteiroVelmoSituacaoTributaria(17);
        item.SetPonteiroVelmoCSOSN(18);
        // One item has an empty text and the other carries characters that XML has to escape.
        item.SetComplemento(i == 0 ? "" : "cor <azul> & \"verde\"");
        // Two lots for the first item and three for the second, so a lot attached to the wrong
        // item changes the counts.
        for (int j = 0; j < 2 + i; ++j) {
            CQHDadosCupomItemLote lote;
            lote.SetPIUnitario(CyDe(2500 + j));
            lote.SetPonteiroVelmoControleFCI(19);
            lote.SetPonteiroLocalArmazenagem(20);
            lote.SetPonteiroLoteES(21 + static_cast<uint32_t>(j));
            lote.SetPonteiroVolumeES(22);
            lote.SetPonteiroForLote(23);
            lote.SetTipoProducao(1);
            lote.SetConteudoImportado(40);
            // Entries are completed before being added, here and in the lists below, so the result
            // does not depend on whether the add takes a copy.
            item.AdicionaLote(lote);
        }
        c.AdicionaItem(item);
    }
    for (int p = 0; p < 2; ++p) {
        CQHDadosCupomPagamento pagamento;
        pagamento.SetVlrAPagar(CyDe(6000000));
        pagamento.SetVlrDescontoCondPagamento(CyDe(1));
        pagamento.SetVlrAcrescimoCondPagamento(CyDe(2));
        // 600,00 less the discount of 0,0001 plus the surcharge of 0,0002 gives 600,0001.
        pagamento.SetVlrTotalAPagar(CyDe(6000001));
        pagamento.SetPonteiroCondicaoPagamento(30 + static_cast<uint32_t>(p));
        for (int k = 0; k < 3; ++k) {
            CQHDadosCupomParcela parcela;
            // Numbers start at 0, as do the instalment indexes stored in the payment forms.
            parcela.SetNroParcela(static_cast<uint32_t>(k));
            // Adding 100 to a yyyymmdd number moves it one month: 20270114, 20270214, 20270314.
            // This holds only while the month stays within 12, so more instalments would need
            // another way.
            parcela.SetDataVencimento(20270114 + static_cast<uint32_t>(k) * 100);
            // Three instalments of 200,00 make the payment's 600,00; only the first is marked as
            // received.
            parcela.SetVlrParcela(CyDe(2000000));
            parcela.SetVlrRecebido(CyDe(k == 0 ? 2000000 : 0));
            pagamento.AdicionaParcela(parcela);
        }
        for (int f = 0; f < 2; ++f) {
            CQHDadosCupomFormaPagamento forma;
            // Two forms of 300,00 cover the same 600,00, the first by card and the second by
            // cheque.
            forma.SetVlrAPagar(CyDe(3000000));
            forma.SetVlrPago(CyDe(3000000));
            forma.SetPonteiroFormaPagamento(40 + static_cast<uint32_t>(f));
            forma.SetTipoPagamento(f == 0 ? CQHDadosCupomFormaPagamento::kPagamentoCartao
                                          : CQHDadosCupomFormaPagamento::kPagamentoCheque);
            forma.SetIndicadorEntrada(static_cast<uint8_t>(f));
            forma.SetFlagModuloTef(1);
            for (int k = 0; k < 2; ++k) {
                CQHDadosCupomIndiceParcelaPagto indice;
                indice.SetIndiceParcela(static_cast<uint32_t>(k));
                indice.SetVlrRecebidoParcela(CyDe(1000000));
                forma.AdicionaIndiceParcela(indice);
            }
            if (f == 0) {
                // The factor of ten keeps the numbers apart across payments: 0 and 1 in the first,
                // 10 and 11 in the second.
                forma.AdicionaDadosTEF(Transacao(p * 10));
                forma.AdicionaDadosTEF(Transacao(p * 10 + 1));
            } else {
                CQHDadosCupomCheque cheque;
                cheque.SetVlrRecebido(CyDe(3000000));
                // Bank, account and cheque numbers start with zeros, and the account digit is a
                // letter, so treating these texts as numbers would damage them.
                cheque.SetCodigoBanco("001");
                cheque.SetNumeroAgencia("1234");
                cheque.SetNumeroConta("0012345");
                cheque.SetNumeroCheque("000042");
                cheque.SetNumeroSerie(7);
                cheque.SetDataEmissao(20261214);
                cheque.SetDataVencimento(20270114);
                cheque.SetDDDTelefone(11);
                cheque.SetCpfCnpj("12345678909");
                cheque.SetTelefone("30000000");
                cheque.SetDigitoAgencia("5");
                cheque.SetDigitoConta("X");
                cheque.SetTipoPessoa('F');
                cheque.SetMensagem("bom para 15/01");
                cheque.SetNomeTitular("José  da Silva");
                cheque.SetNomeFavorecido("Loja 'A'");
                forma.AdicionaDadosCheque(cheque);
            }
            pagamento.AdicionaFormaPagamento(forma);
        }
        c.AdicionaPagamento(pagamento);
    }
    CQHDadosCupomDadosCliente cliente;
    cliente.SetCpfCnpj("12345678909");
    cliente.SetUF("SP");
    cliente.SetNumero(100);
    cliente.SetTipoPessoa('F');
    cliente.SetExterior(0);
    cliente.SetNomeCliente("Maria Conceição");
    cliente.SetEnderecoCliente("Rua das Flores");
    cliente.SetBairroCliente("Centro");
    cliente.SetComplementoCliente("apto 12");
    cliente.SetMunicipioCliente("São Paulo");
    c.AdicionaCliente(cliente);
    CQHDadosCupomNotaFiscal nota;
    nota.SetChaveCompostaIntegracao(123456789);
    c.AdicionaNotaFiscal(nota);
    // The same entry twice on purpose: both belong in the list, and dropping equal entries would
    // lose one.
    c.AdicionaNotaFiscal(nota);
    // A sale and then a cancellation of the same item index, so the two entries differ only in the
    // movement type.
    for (uint8_t t : {CQHDadosCupomEspelho::kMovimentacaoVenda,
                      CQHDadosCupomEspelho::kMovimentacaoCancelamento}) {
        CQHDadosCupomEspelho espelho;
        espelho.SetIndiceItem(1);
        espelho.SetTipoMovimentacao(t);
        c.AdicionaItemEspelho(espelho);
    }
    CQHDadosCupomTEF adm = Transacao(99);
    // Transacao sets the sale command, so it is replaced here before the transaction is added.
    // Number 99 is not used by the payments.
    adm.SetComando(CQHDadosCupomTEF::kComandoAdministrativo);
    c.AdicionaTransacaoAdministrativaTEF(adm);
    return c;
}

// One item, lot, payment, form and transaction, with the remaining fields left as constructed. It
// goes with the committed fixture, so a value changed here calls for that file to be made again.
inline CQHDadosCupom CupomPequeno() {
    CQHDadosCupom c;
    c.SetUltimaOperacaoRealizada(7);
    c.SetNumeroCOO(42);
    c.SetVlrTotalItens(CyDe(25000));
    c.SetMensagem("  Volte sempre");
    CQHDadosCupomItem item;
    item.SetNumeroItem(1);
    // Quantity 1 at 2,50 gives the coupon's item total of 2,50.
    item.SetQuantidade(CyDe(10000));
    item.SetVlrUnitario(CyDe(25000));
    item.SetCodigoAliquota("F1");
    CQHDadosCupomItemLote lote;
    lote.SetPonteiroLoteES(3);
    item.AdicionaLote(lote);
    c.AdicionaItem(item);
    CQHDadosCupomPagamento pagamento;
    CQHDadosCupomFormaPagamento forma;
    CQHDadosCupomTEF tef;
    tef.SetNumeroIdentificacao(123456);
    tef.AdicionaViaUnica("  CARTAO  ");
    tef.AdicionaViaUnica("");
    // Besides outer blanks and an empty line, the receipt holds angle brackets, which must be read
    // back as text and not as an element.
    tef.AdicionaViaUnica("<fim>");
    forma.AdicionaDadosTEF(tef);
    pagamento.AdicionaFormaPagamento(forma);
    c.AdicionaPagamento(pagamento);
    return c;
}

// Recomputes the digest of a hand-made file, so that a test reaches the
// field reader instead of stopping at the digest.

}  // namespace cupomteste

// Gives each test its own folder, settings and salt, because the test framework builds a new
// fixture object for every test.
class CQHGeradorXMLCupomFiscalTeste : public ::testing::Test {
protected:
    // Path for tests that inspect or alter the stored file directly; it has to match the name the
    // XML class forms from the serial.
    std::string Caminho() const {
        return ambiente_.Arquivo(std::string("QH") + cupomteste::kSerial + ".xml");
    }
    bool Grava(const CQHDadosCupom& cupom) {
        // A new object here and another in Le, so what is read back comes from the file and not
        // from the writer's memory.
        CQHGeradorXMLCupomFiscal xml;
        return xml.GravarCupomFiscal(cupomteste::kSerial, &cupom);
    }
    bool Le(CQHDadosCupom& cupom) {
        CQHGeradorXMLCupomFiscal xml;
        return xml.LerCupomFiscal(cupomteste::kSerial, &cupom);
    }
    // Its constructor points VB_REGISTRY at the temporary folder and its destructor restores the
    // former value. The variable belongs to the whole process, so two such settings should not
    // overlap.
    AmbienteRecuperacaoTeste ambiente_;
};
