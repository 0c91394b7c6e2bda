/*
 * Exercises the coupon recovery file from end to end: coupons are written through the fixture,
 * read back and compared as whole objects, with single fields checked where a plain comparison
 * would say too little. Other tests look at the file itself, its bytes, its access mode and its
 * name, or at the table of element names. The fixture supplies the sample coupons, the path and
 * the working folder, so a test that reads needs a write first unless it is about a missing file.
 */
#include "vbnucleo/tef/QHGeradorXMLCupomFiscal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/tef/CupomRecuperacaoTeste.h"

using X = CQHGeradorXMLCupomFiscal;
using namespace cupomteste;

// Starts the read with a coupon that already has a COO number, so equality also shows that old
// contents do not survive.
TEST_F(CQHGeradorXMLCupomFiscalTeste, FullCouponReadsBackEqual) {
    const CQHDadosCupom original = CupomCompleto();
    ASSERT_TRUE(Grava(original));
    CQHDadosCupom lido;
    lido.SetNumeroCOO(1);
    ASSERT_TRUE(Le(lido));
    EXPECT_TRUE(lido == original);
    ASSERT_EQ(lido.GetQuantidadePagamento(), 2);
    const CQHDadosCupomTEF& tef = lido.GetRefPagamento(1).GetRefFormaPagamento(0).GetRefDadosTEF(1);
    EXPECT_EQ(tef.GetNumeroIdentificacao(), 123456 + 11);
    // A line made only of blanks is the hard case: a parser that drops whitespace-only text would
    // return it empty.
    EXPECT_EQ(tef.GetViaCliente(1), "    ");
    EXPECT_EQ(lido.GetRefItem(1).GetRefLote(2).GetPonteiroLoteES(), 23u);
    EXPECT_EQ(lido.GetRefTransacaoAdministrativaTEF(0).GetComando(),
              CQHDadosCupomTEF::kComandoAdministrativo);
    // The mask keeps the permission bits and removes the file type. The expected mode lets only
    // the owner read and write.
    struct stat st {};
    ASSERT_EQ(::stat(Caminho().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Sets fields that have no place in the file and expects their zero or empty values after the
// read, while neighbouring fields return intact.
TEST_F(CQHGeradorXMLCupomFiscalTeste, FieldsTheFileDoesNotCarryReadAsZero) {
    CQHDadosCupom original = CupomCompleto();
    original.SetChaveCompostaCupomFiscal(1);
    original.SetChaveCompostaIntegracao(2);
    original.SetDescontoAutorizado(1);
    original.SetMD5_Emissor("abc");
    original.SetPonteiroUsuario(3);
    original.SetVlrTotalPis(CyDe(4));
    original.GetRefItem(0).SetVlrPis(CyDe(5));
    original.GetRefPagamento(0).GetRefFormaPagamento(0).SetPagamentoCancelado(1);
    original.GetRefPagamento(0).GetRefFormaPagamento(1).GetRefDadosCheque(0).SetRetirado(1);
    ASSERT_TRUE(Grava(original));
    CQHDadosCupom lido;
    ASSERT_TRUE(Le(lido));
    // Guards the test itself: if the coupons were equal, the setters above would have had no
    // visible effect.
    EXPECT_FALSE(lido == original);
    EXPECT_EQ(lido.GetChaveCompostaCupomFiscal(), 0u);
    EXPECT_EQ(lido.GetChaveCompostaIntegracao(), 0u);
    EXPECT_EQ(lido.GetDescontoAutorizado(), 0);
    EXPECT_EQ(lido.GetMD5_Emissor(), "");
    EXPECT_EQ(lido.GetPonteiroUsuario(), 0u);
    EXPECT_EQ(lido.GetVlrTotalPis().int64, 0);
    EXPECT_EQ(lido.GetRefItem(0).GetVlrPis().int64, 0);
    EXPECT_EQ(lido.GetRefPagamento(0).GetRefFormaPagamento(0).GetPagamentoCancelado(), 0);
    EXPECT_EQ(lido.GetRefPagamento(0).GetRefFormaPagamento(1).GetRefDadosCheque(0).GetRetirado(),
              0);
    // The fields added to the file come back.
    EXPECT_EQ(lido.GetInfoEquipamento(), "ECF-IF MODELO X");
    EXPECT_EQ(lido.GetRefItem(0).GetCodigoCSOSN(), "102");
    // The largest unsigned 16-bit value; a detour through a signed 16-bit type would bring back
    // -1.
    EXPECT_EQ(lido.GetRefItem(0).GetCodigoTipoItem(), 65535);
    EXPECT_EQ(lido.GetRefItem(0).GetCodigoTributacaoSaidaIPI(), "50");
    EXPECT_EQ(lido.GetRefItem(0).GetRefLote(1).GetPIUnitario().int64, 2501);
    EXPECT_EQ(lido.GetRefItem(0).GetRefLote(1).GetConteudoImportado(), 40);
    EXPECT_EQ(lido.GetRefItem(0).GetRefLote(1).GetPonteiroVelmoControleFCI(), 19u);
}

TEST_F(CQHGeradorXMLCupomFiscalTeste, EmptyCouponWritesEveryContainerEmpty) {
    CQHDadosCupom vazio;
    ASSERT_TRUE(Grava(vazio));
    const std::string texto = LeTudo(Caminho());
    // The four blanks and the closing CRLF are part of the match, so this pins indentation and
    // line ends too, and the ListaTEF found is the one directly below the root.
    for (const char* lista : {"ListaItens", "ListaPagamentos", "ListaClientes", "ListaNotasFiscais",
                              "ListaItensEspelho", "ListaTEF"})
        EXPECT_NE(texto.find(std::string("    <") + lista + "/>\r\n"), std::string::npos) << lista;
    // Begins with a full coupon, so equality with the empty one proves that Le clears what the
    // file does not hold.
    CQHDadosCupom lido = CupomCompleto();
    ASSERT_TRUE(Le(lido));
    EXPECT_TRUE(lido == vazio);
}

TEST_F(CQHGeradorXMLCupomFiscalTeste, SmallCouponFileMatchesTheFixture) {
    ASSERT_TRUE(Grava(CupomPequeno()));
    const std::string esperado =
        LeTudo(std::string(VB_SOURCE_DIR) + "/vbnucleo/tef/dados_teste/QHcupom_pequeno.xml");
    // Stops early on an empty fixture, which would otherwise show up as a confusing difference in
    // bytes.
    ASSERT_FALSE(esperado.empty());
    EXPECT_EQ(LeTudo(Caminho()), esperado);
    // The fixture reads back as the coupon it was made from.
    GravaTudo(Caminho(), esperado);
    // The fixture's bytes have replaced the written file by now, so this read tests the fixture
    // even if the comparison above has failed.
    CQHDadosCupom lido;
    ASSERT_TRUE(Le(lido));
    EXPECT_TRUE(lido == CupomPequeno());
}

// A missing file is a normal state: reading gives a cleared coupon and removing succeeds.
TEST_F(CQHGeradorXMLCupomFiscalTeste, MissingFileReadsAsClearedCouponAndRemoveSucceeds) {
    CQHDadosCupom lido = CupomCompleto();
    ASSERT_TRUE(Le(lido));
    EXPECT_TRUE(lido == CQHDadosCupom());
    EXPECT_EQ(lido.GetUltimaOperacaoRealizada(), 0u);
    CQHGeradorXMLCupomFiscal xml;
    EXPECT_TRUE(xml.RemoveCupomFiscal(kSerial));
    ASSERT_TRUE(Grava(CupomPequeno()));
    // Plants a leftover beside the real file, named as the path plus a suffix; a single removal
    // must take both.
    GravaTudo(Caminho() + ".Ab12Cd", "sobra de uma gravação interrompida");
    EXPECT_TRUE(xml.RemoveCupomFiscal(kSerial));
    EXPECT_FALSE(std::filesystem::exists(Caminho()));
    EXPECT_FALSE(std::filesystem::exists(Caminho() + ".Ab12Cd"));
    EXPECT_TRUE(xml.RemoveCupomFiscal(kSerial));
}

// The refused serials are empty, contain a slash, a blank or a non-ASCII letter, or are too long
// at 24 characters. Each must fail in all three operations and give an empty file name.
TEST_F(CQHGeradorXMLCupomFiscalTeste, SerialOutsideThePathRuleTouchesNoFile) {
    const std::string vitima = ambiente_.Arquivo("vitima.xml");
    GravaTudo(vitima, "intacto");
    CQHDadosCupom cupom = CupomPequeno();
    for (const std::string& serial : {std::string(), std::string("../vitima"), std::string("a/b"),
                                      std::string("x y"), std::string(24, 'A'), std::string("é")}) {
        CQHGeradorXMLCupomFiscal xml;
        EXPECT_FALSE(xml.GravarCupomFiscal(serial, &cupom)) << serial;
        EXPECT_FALSE(xml.RemoveCupomFiscal(serial)) << serial;
        EXPECT_FALSE(xml.LerCupomFiscal(serial, &cupom)) << serial;
        EXPECT_EQ(CQHGeradorXMLCupomFiscal::GetNomeArquivo(serial), "") << serial;
    }
    EXPECT_EQ(LeTudo(vitima), "intacto");
    EXPECT_EQ(CQHGeradorXMLCupomFiscal::GetNomeArquivo("Ab_9-z"),
              ambiente_.Arquivo("QHAb_9-z.xml"));
    // Lists the folder to show that no coupon file appeared, not even from asking for the valid
    // name above. Searching backwards from position 0 makes rfind a prefix test.
    std::vector<std::string> nomes;
    for (const auto& e : std::filesystem::directory_iterator(ambiente_.Pasta()))
        nomes.push_back(e.path().filename().string());
    EXPECT_EQ(std::count_if(nomes.begin(), nomes.end(),
                            [](const std::string& n) { return n.rfind("QH", 0) == 0; }),
              0);
}

// The casts pin the numbers behind the names, so renumbering the enumeration fails here. Numbers
// without an entry give an empty string.
TEST_F(CQHGeradorXMLCupomFiscalTeste, ElementNamesComeFromTheCodeTable) {
    EXPECT_EQ(X::GetCampoXml(X::xmlCF), "CF");
    EXPECT_EQ(X::GetCampoXml(static_cast<X::CampoXml>(803)), "ValorTotal");
    EXPECT_EQ(X::GetCampoXml(static_cast<X::CampoXml>(1102)), "Seq");
    EXPECT_EQ(X::GetCampoXml(static_cast<X::CampoXml>(1503)), "ChaveNotaFiscal");
    EXPECT_EQ(X::GetCampoXml(static_cast<X::CampoXml>(704)), "IndiceParcela");
    EXPECT_EQ(X::GetCampoXml(static_cast<X::CampoXml>(99)), "");
    EXPECT_EQ(X::GetCampoXml(static_cast<X::CampoXml>(1605)), "");
}

// A long coupon's file, byte for byte: the digest of the file as written
// before the serialisation was reworked for long coupons.
TEST_F(CQHGeradorXMLCupomFiscalTeste, LongCouponFileKeepsItsBytes) {
    CQHDadosCupom cupom = CupomCompleto();
    // A copy, not a reference, since AdicionaItem changes the list during the loop.
    const CQHDadosCupomItem modelo = cupom.GetRefItem(1);
    for (int i = cupom.GetQuantidadeItem(); i < 500; ++i) {
        CQHDadosCupomItem item = modelo;
        item.SetNumeroItem(static_cast<uint32_t>(i + 1));
        item.SetPonteiroProdutoServicoChave(static_cast<uint32_t>(1000 + 7 * i));
        item.SetVlrTotalItem(CyDe(199 * (i + 1)));
        // Every third complement is empty; the others hold characters that XML must escape. Item 3
        // gets none, item 4 gets text with angle brackets, an ampersand and quotes.
        item.SetComplemento(i % 3 ? "item <" + std::to_string(i) + "> & \"x\"" : std::string());
        cupom.AdicionaItem(item);
    }
    ASSERT_EQ(cupom.GetQuantidadeItem(), 500);
    ASSERT_TRUE(Grava(cupom));
    // Room for the 32 hex digits of an MD5 and the terminating zero.
    char md5[40] = {};
    CQHGeradorMD5 gerador;
    ASSERT_TRUE(gerador.GerarMD5Arquivo(Caminho(), md5));
    // Any change in field order, spacing or escaping alters the digest, even when the file would
    // still read back equal.
    EXPECT_STREQ(md5, "db41431d9ad8931b724e77077a8c46b3");
    CQHDadosCupom lido;
    ASSERT_TRUE(Le(lido));
    EXPECT_TRUE(lido == cupom);
}
