// The NF-e the stand-in records when it accepts an invoice request, and the
// invoice list's answer of it, through the system's own binding.
#include "simuladores/erp/NotaNFeVelmo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "simuladores/erp/BaseDemoVelmoTeste.h"
#include "simuladores/erp/PaginaPDF.h"
#include "vbnucleo/base/JanelaDatas.h"

namespace {

// The weighted sum of the first key's 43 digits is 476, which leaves 3 when divided by 11, so the
// check digit is 11 - 3 = 8, the last character expected. The slices are 35, 2612, 11222333000181,
// 55, 001, 000000001, 1, 12345678 and 8.
TEST(ChaveAcessoNFe, FieldsInOrderAndModulo11CheckDigit) {
    // The check digit computed by hand: weights 2..9 from the right.
    EXPECT_EQ(velmo_erp::ChaveAcessoNFe(35, 2026, 12, "11.222.333/0001-81", 1, 1, 1, 12345678),
              "35261211222333000181550010000000011123456788");
    // A CNPJ shorter than 14 digits and a one-digit month show the padding: 2027 and 1 become
    // 2701, and "123" gets eleven zeros before it, so the later fields keep their offsets.
    const std::string chave = velmo_erp::ChaveAcessoNFe(43, 2027, 1, "123", 1, 987654, 1, 1);
    EXPECT_EQ(chave.size(), 44u);
    EXPECT_EQ(chave.substr(0, 6), "432701");
    EXPECT_EQ(chave.substr(6, 14), "00000000000123");
    EXPECT_EQ(velmo_erp::CodigoUF("SP"), 35);
    EXPECT_EQ(velmo_erp::CodigoUF("XX"), 0);
}

// Requests go through conexao_, and Consulta reads the stored rows behind the binding's back, so
// an answer can be compared with what was recorded. Each test calls Abre before using either.
class NotaNFeVelmo : public BaseDemoVelmoTeste {
protected:
    // An invoice request for the integration (position, operation, month).
    bool Gera(uint32_t posicao, uint32_t operacao, uint16_t mes, uint16_t filial = 1) {
        // Zeroed except for the branch: with no items, clients or payments counted, the list
        // pointers are not needed, and the request still has to be accepted.
        REG_VQ_CUPOM_V03 cupom{};
        cupom.PonteiroVelmoFilial = filial;
        return conexao_.GeraNotaFiscal(&erro_, posicao, static_cast<uint8_t>(operacao), mes,
                                       &cupom);
    }
    // The invoice list as the server asks it for one integration.
    bool Notas(uint32_t posicao, uint16_t mes, uint8_t operacao,
               T_Lista<CQHVQDadosNotaFiscal>* notas) {
        // The filter is a packed block: position in bytes 0 to 3, month in bytes 4 and 5,
        // operation in byte 14, the rest zero. memcpy writes the fields without relying on their
        // alignment; moving an offset would make the list look for another integration.
        uint8_t filtro[28] = {};
        std::memcpy(filtro + 0, &posicao, 4);
        std::memcpy(filtro + 4, &mes, 2);
        filtro[14] = operacao;
        return conexao_.GetListaNotasFiscais(&erro_, filtro, notas);
    }
    // Turns SQLite's yyyy-mm-dd text into the compact day the records carry. The result is
    // dereferenced at once, so data must be a date the window can express.
    static uint16_t Hoje(const std::string& data) {
        int a = 0, m = 0, d = 0;
        std::sscanf(data.c_str(), "%d-%d-%d", &a, &m, &d);
        return *JanelaDatas::Atual().DiaCompacto(a, m, d);
    }
};

TEST_F(NotaNFeVelmo, AcceptedRequestIsRecordedAsAnAuthorisedNFeAndListedByItsIntegration) {
    Abre();
    const uint16_t mes = *JanelaDatas::Atual().MesCompacto(2026, 12);
    // Read before the requests, because each accepted one adds a row and moves the maximum.
    const int proximo =
        std::stoi(Consulta("SELECT MAX(numero) + 1 FROM notas_fiscais WHERE filial_id = 1"));
    // The two requests differ only in their position, so the list for 7 returning a single invoice
    // shows that position takes part in the match.
    ASSERT_TRUE(Gera(7, 2, mes)) << erro_.GetMensagemErro();
    ASSERT_TRUE(Gera(8, 2, mes)) << erro_.GetMensagemErro();

    T_Lista<CQHVQDadosNotaFiscal> notas;
    ASSERT_TRUE(Notas(7, mes, 2, &notas)) << erro_.GetMensagemErro();
    ASSERT_EQ(notas.GetQuantidade(), 1);
    const CQHVQDadosNotaFiscal& nota = notas.GetRef(0);
    const REG_VQQH_FT_NOTA_FISCAL_V01& n = nota.GetDados();
    EXPECT_EQ(n.NumeroNotaFiscal, proximo);
    const std::string chave = n.ChaveNfe, protocolo = n.ProtocoloAutorizacao;
    EXPECT_EQ(chave.size(), 44u);
    EXPECT_TRUE(std::all_of(chave.begin(), chave.end(), ::isdigit)) << chave;
    // The number starts at offset 25: 2 digits of state, 4 of year and month, 14 of CNPJ, 2 of
    // model and 3 of series come before it. The model checked next therefore starts at 20.
    EXPECT_EQ(std::stoi(chave.substr(25, 9)), proximo);
    EXPECT_EQ(chave.substr(20, 2), "55");
    EXPECT_EQ(protocolo.size(), 15u);
    EXPECT_TRUE(std::all_of(protocolo.begin(), protocolo.end(), ::isdigit)) << protocolo;
    EXPECT_EQ(n.TipoEmissaoNFe, 1);
    EXPECT_EQ(n.EhNFe, 1);
    // Taken from SQLite in local time; in UTC the day could differ from the local one near
    // midnight.
    const uint16_t hoje = Hoje(Consulta("SELECT date('now', 'localtime')"));
    EXPECT_EQ(n.DataEmissao, hoje);
    // ASSERT rather than EXPECT, since the lines below index both messages. Their order matters
    // too: status 2 comes first, then 3.
    ASSERT_EQ(nota.GetQuantidadeMensagemNFe(), 2);
    EXPECT_EQ(nota.GetRefMensagemNFe(0).GetDados().Status, 2);
    EXPECT_EQ(nota.GetRefMensagemNFe(1).GetDados().Status, 3);
    EXPECT_EQ(nota.GetRefMensagemNFe(0).GetDados().DataMensagem, hoje);
    EXPECT_EQ(nota.GetRefMensagemNFe(1).GetDados().DataMensagem, hoje);

    // The list hands the DANFE out byte by byte. Appending to a string keeps zero bytes as well,
    // so the comparison with the stored column covers the whole file.
    std::string pdf;
    for (int i = 0; i < nota.GetQuantidadeBytesDANFE(); ++i)
        pdf += static_cast<char>(nota.GetRefBytesDANFE(i));
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_EQ(pdf, Consulta("SELECT danfe FROM nota_nfe WHERE posicao_velmo = 7"));
    // The search runs on the decoded lines, not on the raw PDF, where parentheses and backslashes
    // are escaped. Each line gets a newline so that text cannot match across two of them.
    std::string texto;
    for (const std::string& l : velmo_erp::LinhasPaginaPDF(pdf)) texto += l + "\n";
    EXPECT_NE(texto.find(chave), std::string::npos) << texto;
    EXPECT_NE(texto.find(protocolo), std::string::npos) << texto;
    // The DANFE shows the number with nine digits, so 1234 would be looked for as 000001234.
    char numero[16];
    std::snprintf(numero, sizeof numero, "%09d", proximo);
    EXPECT_NE(texto.find(numero), std::string::npos) << texto;

    // The second request is the branch's next number, with a key of its own.
    T_Lista<CQHVQDadosNotaFiscal> segunda;
    ASSERT_TRUE(Notas(8, mes, 2, &segunda));
    ASSERT_EQ(segunda.GetQuantidade(), 1);
    EXPECT_EQ(segunda.GetRef(0).GetDados().NumeroNotaFiscal, proximo + 1);
    EXPECT_NE(std::string(segunda.GetRef(0).GetDados().ChaveNfe), chave);

    // Another operation or month of the same position names no invoice.
    T_Lista<CQHVQDadosNotaFiscal> nenhuma;
    // Each query changes one field of the filter that found the invoice above, so an empty list
    // can only come from that field. The call still succeeds: finding nothing is not an error.
    ASSERT_TRUE(Notas(7, mes, 1, &nenhuma));
    EXPECT_EQ(nenhuma.GetQuantidade(), 0);
    ASSERT_TRUE(Notas(7, static_cast<uint16_t>(mes + 1), 2, &nenhuma));
    EXPECT_EQ(nenhuma.GetQuantidade(), 0);
}

// The DANFE handed with the invoice: the recipient, each item with its
// amounts and taxes (a cancelled one left out), the totals, the payment
// and the key as a line of text.
TEST_F(NotaNFeVelmo, DanfeShowsRecipientItemsTaxesTotalsAndPayment) {
    Abre();
    const uint16_t mes = *JanelaDatas::Atual().MesCompacto(2026, 12);
    REG_VQ_CUPOM_ITEM_V03 itens[2] = {};
    itens[0].NumeroItem = 1;
    itens[0].PonteiroVelmoProdutoServico = 1;
    // Quantities and amounts carry four decimals, so 30000 is 3 and 55000 is 5,50. The item is
    // consistent: 3 x 5,50 = 16,50, less 0,50 gives 16,00.
    itens[0].Valores[0] = 30000;    // 3 units
    itens[0].Valores[1] = 55000;    // at 5,50
    itens[0].Valores[7] = 5000;     // 0,50 off
    itens[0].Valores[11] = 160000;  // 16,00
    // The rate has the same scale: 180000 is 18%, and 18% of 16,00 is the 2,88 of the next value.
    // Entries 3 and 4 are 0,2640 and 1,2160, chosen so that the DANFE has to round them, to 0,26
    // and 1,22.
    itens[0].Impostos[0] = 180000;  // 18%
    itens[0].Impostos[1] = 28800;   // 2,88
    itens[0].Impostos[3] = 2640;
    itens[0].Impostos[4] = 12160;
    std::memcpy(itens[0].CodigoCFOP, "5102", 4);
    std::memcpy(itens[0].CodigoSituacaoTributaria, "00", 2);
    // A cancelled item worth 9,00. It is sent with the coupon but counted in none of the totals
    // below, and must not appear on the DANFE.
    itens[1].NumeroItem = 2;
    itens[1].PonteiroVelmoProdutoServico = 7;
    itens[1].Valores[0] = 10000;
    itens[1].Valores[11] = 90000;
    itens[1].Cancelado = 1;
    // Named arrays rather than literals, because the record points at the text instead of holding
    // it; they have to live until the request returns. sizeof counts the closing zero, so "Centro"
    // is passed with length 7.
    char nome[] = "Joana Prado", endereco[] = "Rua das Flores", bairro[] = "Centro",
         municipio[] = "Campinas";
    REG_VQ_CUPOM_DADOS_CLIENTE_V03 cliente{};
    cliente.NomeCliente = nome;
    cliente.TamanhoNomeCliente = sizeof nome;
    cliente.EnderecoCliente = endereco;
    cliente.TamanhoEnderecoCliente = sizeof endereco;
    cliente.BairroCliente = bairro;
    cliente.TamanhoBairroCliente = sizeof bairro;
    cliente.MunicipioCliente = municipio;
    cliente.TamanhoMunicipioCliente = sizeof municipio;
    // A plain integer, unlike the amounts: 1000 is printed as 1000.
    cliente.Numero = 1000;
    std::memcpy(cliente.CpfCnpj, "12345678909", 11);
    std::memcpy(cliente.UF, "SP", 2);
    // The two forms add up to the amount to pay: 10,00 + 6,00 = 16,00.
    REG_VQ_CUPOM_FORMA_PAGAMENTO_V03 formas[2] = {};
    formas[0].PonteiroVelmoFormaPagto = 1;
    formas[0].VlrPago = 100000;
    formas[1].PonteiroVelmoFormaPagto = 3;
    formas[1].VlrPago = 60000;
    REG_VQ_CUPOM_PAGAMENTO_V03 pagamento{};
    pagamento.QuantidadeFormas = 2;
    pagamento.Formas = formas;
    REG_VQ_CUPOM_V03 cupom{};
    cupom.PonteiroVelmoFilial = 1;
    cupom.QuantidadeItens = 2;
    cupom.Itens = itens;
    cupom.QuantidadeClientes = 1;
    cupom.Clientes = &cliente;
    cupom.QuantidadePagamentos = 1;
    cupom.Pagamentos = &pagamento;
    // Built from the first item alone: 165000 - 5000 = 160000. Adding the cancelled 90000 would
    // contradict the lines expected below.
    cupom.Valores[2] = 5000;    // items' discounts
    cupom.Valores[4] = 165000;  // items
    cupom.Valores[5] = 160000;  // to pay
    ASSERT_TRUE(conexao_.GeraNotaFiscal(&erro_, 9, 2, mes, &cupom)) << erro_.GetMensagemErro();

    const std::string pdf = Consulta("SELECT danfe FROM nota_nfe WHERE posicao_velmo = 9");
    const std::string chave = Consulta(
        "SELECT chave_nfe FROM notas_fiscais n JOIN nota_nfe e ON e.nota_id = n.id "
        "WHERE e.posicao_velmo = 9");
    std::string texto;
    for (const std::string& l : velmo_erp::LinhasPaginaPDF(pdf)) texto += l + "\n";
    // Only the product's name is read from the base; the code P0001 and the column spacing before
    // the name are fixed by the expected line.
    const std::string produto = Consulta("SELECT nome FROM produtos WHERE id = 1");
    // The newline closing each expected text pins the end of the line, so "Descontos: 0,50" cannot
    // match a longer amount. The ICMS base is 16,00, the item after its discount, not 16,50.
    for (const std::string& esperado : {
             "Chave de acesso: " + chave + "\n",
             std::string("Nome: Joana Prado\n"),
             std::string("CNPJ/CPF: 12345678909\n"),
             std::string("Endereco: Rua das Flores, 1000 - Centro - Campinas/SP\n"),
             "001 P0001          " + produto + "\n",
             std::string("    Qtde 3 UN  Vl. unit. 5,50  Desconto 0,50  Total 16,00\n"),
             std::string("    CFOP 5102  CST 00  ICMS 18,00% 2,88  IPI 0,00  PIS 0,26  "
                         "COFINS 1,22\n"),
             std::string("Valor dos produtos: 16,50\n"),
             std::string("Descontos: 0,50\n"),
             std::string("Base de calculo do ICMS: 16,00\n"),
             std::string("Valor do ICMS: 2,88\n"),
             std::string("Valor total da nota: 16,00\n"),
             std::string("Dinheiro: 10,00\n"),
             std::string("Cartao de Credito: 6,00\n"),
         })
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    // An item line opens with its three-digit number and a blank, as 001 does above. The whole
    // text is searched, so no other line may contain these four characters.
    EXPECT_EQ(texto.find("002 "), std::string::npos) << texto;
}

// A coupon without its own client data: the ERP's client, its street with
// the number and complement, as the coupon's tape prints them.
TEST_F(NotaNFeVelmo, DanfeOfTheErpsClientKeepsTheStreetNumber) {
    Abre();
    // Checks the demo base's row first, so that a changed client fails here and not as a puzzling
    // DANFE mismatch.
    ASSERT_EQ(Consulta("SELECT endereco || ', ' || numero || ' ' || complemento FROM clientes "
                       "WHERE id = 7"),
              "Avenida Paulista, 1000 Loja 2");
    const uint16_t mes = *JanelaDatas::Atual().MesCompacto(2026, 12);
    REG_VQ_CUPOM_ITEM_V03 item{};
    item.NumeroItem = 1;
    item.PonteiroVelmoProdutoServico = 1;
    item.Valores[0] = 10000;
    item.Valores[1] = 55000;
    item.Valores[11] = 55000;
    REG_VQ_CUPOM_V03 cupom{};
    cupom.PonteiroVelmoFilial = 1;
    // The client is given by its number alone and QuantidadeClientes stays 0, which is what sends
    // the DANFE to the ERP's own record.
    cupom.PonteiroVelmoCliente = 7;
    cupom.QuantidadeItens = 1;
    cupom.Itens = &item;
    // One unit at 5,50 with no discount, so the items' total and the amount to pay are equal.
    cupom.Valores[4] = cupom.Valores[5] = 55000;
    ASSERT_TRUE(conexao_.GeraNotaFiscal(&erro_, 10, 2, mes, &cupom)) << erro_.GetMensagemErro();
    std::string texto;
    for (const std::string& l : velmo_erp::LinhasPaginaPDF(
             Consulta("SELECT danfe FROM nota_nfe WHERE posicao_velmo = 10")))
        texto += l + "\n";
    EXPECT_NE(texto.find("Endereco: Avenida Paulista, 1000 Loja 2 - Bela Vista - "),
              std::string::npos)
        << texto;
}

TEST_F(NotaNFeVelmo, RequestForABranchOfNoCompanyRecordsNothing) {
    Abre();
    const uint16_t mes = *JanelaDatas::Atual().MesCompacto(2026, 12);
    // The count is compared with itself rather than a constant, because the demo base already
    // holds invoices.
    const std::string antes = Consulta("SELECT COUNT(*) FROM notas_fiscais");
    EXPECT_FALSE(Gera(7, 2, mes, 77));
    EXPECT_EQ(erro_.GetCodigoErro(), 91003u);
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM notas_fiscais"), antes);
    // The request and its invoice share one transaction, so a refusal must leave neither behind;
    // an integration row alone would be a half-recorded request.
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM integracoes WHERE tipo = 'N'"), "0");
}

}  // namespace
