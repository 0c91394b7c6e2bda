/*
 * Checks the NF-e page's logic and the writing of the DANFE file. The plain tests cover the static
 * texts, the path change and the bytes of the filter; the LogicaTabNFe tests run Atualiza against
 * the scripted data layer and read the page's texts afterwards. The ArquivoDANFE tests write real
 * files and look at their names, contents and permissions. Nota and CupomComNota supply matching
 * sample data: an invoice with two messages, and a coupon whose link leads to it.
 */
#include "vbnotas/logica/LogicaTabNFe.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "plataforma/SistemaArquivos.h"
#include "vbnotas/logica/ArquivoDANFE.h"
#include "vbnotas/logica/NotasTeste.h"
#include "vbnucleo/base/QHPastas.h"

using namespace notas_teste;

namespace {

// Negative after the cast, as Atualiza tells a failed query by r < 0.
constexpr long kFalha = static_cast<int32_t>(0x80004005u);

// The two messages carry status 2 and 3 with different descriptions, so a test can tell the rows
// apart. With comDanfe false the invoice has no PDF bytes at all.
CQHDadosNotaFiscal Nota(uint32_t numero, bool comDanfe) {
    CQHDadosNotaFiscal nota;
    nota.SetNumeroNotaFiscal(numero);
    nota.SetChaveNfe("35261211222333000181550010000000011123456788");
    nota.SetProtocoloAutorizacao("135260000000001");
    nota.SetTipoEmissaoNFe(1);
    for (uint16_t status : {2, 3}) {
        CQHDadosNotaFiscalMensagemNFe m;
        m.SetDataMensagem(20261215);
        m.SetStatus(status);
        m.SetDescricao(status == 2 ? "Lote enviado" : "Autorizado o uso da NF-e");
        m.SetComentario("Protocolo 135260000000001");
        nota.AdicionaMensagemNFe(m);
    }
    if (comDanfe)
        for (char c : std::string("%PDF-1.4 x"))
            nota.AdicionaBytesDANFE(static_cast<unsigned char>(c));
    return nota;
}

CQHDadosCupom CupomComNota(uint64_t integracao) {
    CQHDadosCupom cupom = Cupom(20261210, 3, CQHDadosCupom::kSituacaoNotaFiscal);
    // The issue date becomes the filter's DataInicial, which FilterBytes checks.
    cupom.SetDataEmissao(20261210);
    CQHDadosCupomNotaFiscal link;
    link.SetChaveCompostaIntegracao(integracao);
    // Without this link Atualiza would return 0 before making a query.
    cupom.AdicionaNotaFiscal(link);
    return cupom;
}

}  // namespace

// Three kinds of answer besides the empty text for 0: a known status gives its number and text, 8
// gives the number alone, and 999 gives the number with a general error text.
TEST(CVbNotasTabNFe, StatusTexts) {
    const struct {
        uint16_t status;
        const char* texto;
    } casos[] = {{0, ""},
                 {3, "3 - Autorizado."},
                 {8, "8"},
                 {851, "851 - Erro assinando XML.  Certificado digital expirou."},
                 {999, "999 - Erro."}};
    for (const auto& c : casos)
        EXPECT_EQ(CLogicaTabNFe::GetTextoStatusNFe(c.status), c.texto) << c.status;
}

TEST(CVbNotasTabNFe, EmissionModeTexts) {
    const char* esperados[] = {"",
                               "Normal",
                               "Contingência FS",
                               "Contingência SCAN",
                               "Contingência DPEC",
                               "Contingência FS-DA",
                               ""};
    // The loop goes one past each end of the known modes 1 to 5, so 0 and 6 prove that an unknown
    // mode gives an empty text.
    for (uint8_t tipo = 0; tipo < 7; ++tipo)
        EXPECT_EQ(CLogicaTabNFe::GetTextoTipoEmissaoNFe(tipo), esperados[tipo]) << int(tipo);
}

TEST(CVbNotasTabNFe, TrocaExtensaoPDF) {
    const struct {
        const char* caminho;
        const char* esperado;
    } casos[] = {
        {"", ""},
        {"/tmp/vbqh-1/NFePDF_ABC1.tmp", "/tmp/vbqh-1/NFePDF_ABC1.pdf"},
        {"/tmp/pasta.d/arquivo", "/tmp/pasta.d/arquivo.pdf"},  // a dot in a folder
        {"/tmp/pasta.d/", "/tmp/pasta.d/"},                    // a trailing separator
        {"arquivo", "arquivo.pdf"},
        {"a.b.tmp", "a.b.pdf"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CLogicaTabNFe::TrocaExtensaoPDF(c.caminho), c.esperado) << c.caminho;
}

TEST(CVbNotasTabNFe, NumberAsSixDigits) {
    EXPECT_EQ(CLogicaTabNFe::FormataNumeroNF(0), "000000");
    EXPECT_EQ(CLogicaTabNFe::FormataNumeroNF(1002), "001002");
    EXPECT_EQ(CLogicaTabNFe::FormataNumeroNF(999999), "999999");
    // Seven digits are cut at the end, not at the front.
    EXPECT_EQ(CLogicaTabNFe::FormataNumeroNF(1234567), "123456");
}

// Compares byte by byte, so the branch at 8 to 11 and whatever follows the switches must be 0 as
// well, not just the fields that are set.
TEST(CVbNotasTabNFe, FilterBytes) {
    // Eight different bytes, so a truncated or misplaced key cannot match by chance.
    const uint64_t integracao = 0x0102030405060708ull;
    const _REG_QH_FILTRO_NOTA_FISCALPS filtro =
        CLogicaTabNFe::FiltroNotaFiscal(CupomComNota(integracao), 20261215);
    uint8_t bytes[sizeof filtro];
    std::memcpy(bytes, &filtro, sizeof filtro);
    uint8_t esperado[sizeof filtro] = {};
    std::memcpy(esperado + 0, &integracao, 8);
    const uint32_t de = 20261210, ate = 20261215;
    std::memcpy(esperado + 12, &de, 4);
    std::memcpy(esperado + 16, &ate, 4);
    // Switches 2, 3 and 4 of an array that starts at byte 20.
    esperado[22] = esperado[23] = esperado[24] = 1;
    for (size_t i = 0; i < sizeof filtro; ++i) EXPECT_EQ(bytes[i], esperado[i]) << "byte " << i;
}

class LogicaTabNFe : public NotasTeste {
protected:
    // Atualiza takes the connection as an argument; the tests lend it the one the fixture's logic
    // already holds, which leads to the same dados they script.
    CQHAcesso* Conexao() { return logica.GetRegras().GetConexoes(); }
    CLogicaTabNFe pagina;
};

TEST_F(LogicaTabNFe, CouponWithoutInvoiceLinkAsksNothingAndShowsTheClearedInvoice) {
    // An invoice is available on purpose: the cleared texts below then show that the query was not
    // made, not that it found nothing.
    dados.DefineRegistro(1u, Nota(1002, true));
    EXPECT_EQ(pagina.Atualiza(Conexao(), Cupom(20261210, 3, 4), 20261215), 0);
    EXPECT_EQ(dados.Chamadas("BuscaListaNotaFiscal"), 0);
    EXPECT_EQ(pagina.TextoNumero(), "000000");
    EXPECT_EQ(pagina.TextoChave(), "");
    EXPECT_EQ(pagina.TextoProtocolo(), "");
    EXPECT_EQ(pagina.TextoTipoEmissao(), "");
    EXPECT_EQ(pagina.GetQuantidadeMensagens(), 0);
    EXPECT_FALSE(pagina.TemDANFE());
}

TEST_F(LogicaTabNFe, TheFirstInvoiceAnsweredIsShownWithItsMessages) {
    dados.DefineRegistro(1u, Nota(1002, true));
    // A second answer with another number and no DANFE; the page must ignore it and keep 1002.
    dados.DefineRegistro(2u, Nota(1003, false));
    ASSERT_EQ(pagina.Atualiza(Conexao(), CupomComNota(77), 20261215), 0);
    EXPECT_EQ(dados.Chamadas("BuscaListaNotaFiscal"), 1);
    EXPECT_EQ(pagina.TextoNumero(), "001002");
    EXPECT_EQ(pagina.TextoChave(), "35261211222333000181550010000000011123456788");
    EXPECT_EQ(pagina.TextoProtocolo(), "135260000000001");
    EXPECT_EQ(pagina.TextoTipoEmissao(), "Normal");
    ASSERT_EQ(pagina.GetQuantidadeMensagens(), 2);
    // The stored 20261215 is shown with the day first.
    EXPECT_EQ(pagina.TextoCelula(0, 0), "15/12/2026");
    EXPECT_EQ(pagina.TextoCelula(1, 1), "3 - Autorizado.");
    EXPECT_EQ(pagina.TextoCelula(1, 2), "Autorizado o uso da NF-e");
    EXPECT_EQ(pagina.TextoCelula(1, 3), "Protocolo 135260000000001");
    // The invoice has rows 0 and 1, so row 2 is the first one outside and gives an empty text, not
    // an error.
    EXPECT_EQ(pagina.TextoCelula(2, 0), "");
    EXPECT_TRUE(pagina.TemDANFE());
    const std::vector<uint8_t> pdf = pagina.BytesDANFE();
    EXPECT_EQ(std::string(pdf.begin(), pdf.end()), "%PDF-1.4 x");

    // Shown again for a coupon without a link: nothing of the last one stays.
    pagina.Atualiza(Conexao(), Cupom(20261210, 4), 20261215);
    EXPECT_EQ(pagina.TextoNumero(), "000000");
    EXPECT_FALSE(pagina.TemDANFE());
}

// An invoice can be found and still have no DANFE, so the number shows while TemDANFE is false.
// PodeAtualizar looks at the coupon's state alone: 1 is refused.
TEST_F(LogicaTabNFe, DanfeGreyedWithoutBytesAndRefreshOnlyForANotaFiscal) {
    dados.DefineRegistro(1u, Nota(1002, false));
    pagina.Atualiza(Conexao(), CupomComNota(77), 20261215);
    EXPECT_EQ(pagina.TextoNumero(), "001002");
    EXPECT_FALSE(pagina.TemDANFE());
    EXPECT_TRUE(CLogicaTabNFe::PodeAtualizar(CupomComNota(77)));
    EXPECT_FALSE(CLogicaTabNFe::PodeAtualizar(Cupom(20261210, 3, 1)));
}

// The status comes back unchanged, and deciding what to do with it is left to the caller. The
// invoice registered here must not appear, since the page was cleared before the query.
TEST_F(LogicaTabNFe, AFailedSearchIsReturnedForTheFatalReport) {
    dados.DefineRegistro(1u, Nota(1002, true));
    dados.DefineFalha("BuscaListaNotaFiscal", kFalha);
    EXPECT_EQ(pagina.Atualiza(Conexao(), CupomComNota(77), 20261215), kFalha);
    EXPECT_EQ(pagina.TextoNumero(), "000000");
}

class ArquivoDANFE : public ::testing::Test {
protected:
    // Reports an unreadable file as a test failure with its path, then returns what was read, so
    // the comparison in the caller still runs.
    static std::string Le(const std::string& caminho) {
        std::string conteudo;
        EXPECT_TRUE(sistemaarquivos::LeArquivoInteiro(caminho, &conteudo)) << caminho;
        return conteudo;
    }
    PastaTemporaria pasta;
    const std::vector<uint8_t> pdf{'%', 'P', 'D', 'F', '-', '1', '.', '4'};
};

// The character source is fixed to "K7Q", which leaves the counter behind it as the only
// difference: the names end in K7Q1 and K7Q2, and the first file keeps its content.
TEST_F(ArquivoDANFE, TwoFilesOfOneRunHaveDifferentNamesEvenWithTheSameCharacters) {
    CArquivoDANFE arquivo(pasta.Caminho(), [] { return std::string("K7Q"); });
    int erro = 0;
    const std::string primeiro = arquivo.Grava(pdf, &erro);
    const std::string segundo = arquivo.Grava(pdf, &erro);
    EXPECT_EQ(primeiro, pasta.Arquivo("NFePDF_K7Q1.pdf"));
    EXPECT_EQ(segundo, pasta.Arquivo("NFePDF_K7Q2.pdf"));
    EXPECT_EQ(Le(primeiro), "%PDF-1.4");
    EXPECT_EQ(Le(segundo), "%PDF-1.4");
}

// Name 1 is taken by a file and name 2 by a symbolic link, so Grava has to move on to 3 and report
// no failure.
TEST_F(ArquivoDANFE, DanfeFileNeverEmptiesOrOverwritesATakenName) {
    ASSERT_TRUE(
        sistemaarquivos::Acrescenta(pasta.Arquivo("NFePDF_K7Q1.pdf"), "alheio", 0600, false));
    // The link's target does not exist. A write that followed the link would create "alvo", which
    // the last check of this test would find.
    ASSERT_EQ(::symlink(pasta.Arquivo("alvo").c_str(), pasta.Arquivo("NFePDF_K7Q2.pdf").c_str()),
              0);
    CArquivoDANFE arquivo(pasta.Caminho(), [] { return std::string("K7Q"); });
    int erro = 0;
    EXPECT_EQ(arquivo.Grava(pdf, &erro), pasta.Arquivo("NFePDF_K7Q3.pdf")) << erro;
    EXPECT_EQ(Le(pasta.Arquivo("NFePDF_K7Q1.pdf")), "alheio");
    EXPECT_FALSE(sistemaarquivos::ArquivoComum(pasta.Arquivo("alvo"))) << "written through a link";
}

TEST_F(ArquivoDANFE, DanfeFileIsCreatedInThePrivateTemporaryFolder) {
    int erro = 0;
    // Uses the real folder and character source of the process, so the name is checked by its
    // pattern and not by its exact text.
    const std::string caminho = CArquivoDANFE::DoProcesso().Grava(pdf, &erro);
    ASSERT_FALSE(caminho.empty()) << erro;
    const std::string pastaPrivada = GetDiretorioTemporario();
    // rfind from position 0 can match only at the start, so this asks whether the path begins with
    // the folder and the prefix.
    EXPECT_EQ(caminho.rfind(pastaPrivada + "NFePDF_", 0), 0u) << caminho;
    const std::string nome = caminho.substr(pastaPrivada.size());
    EXPECT_EQ(nome.substr(nome.size() - 4), ".pdf");
    // "NFePDF_" takes indexes 0 to 6, so the three generated characters are at 7, 8 and 9.
    for (size_t i = 7; i < 10; ++i)
        EXPECT_TRUE(std::isdigit(nome[i]) || (nome[i] >= 'A' && nome[i] <= 'Z')) << nome;
    struct stat info {};
    ASSERT_EQ(::stat(pastaPrivada.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(caminho.c_str(), &info), 0);
    // The mask 0077 covers group and others; the owner's bits are left open.
    EXPECT_EQ(info.st_mode & 0077, 0u) << "readable by others";
    EXPECT_EQ(Le(caminho), "%PDF-1.4");
    // This file is not in the fixture's own folder, so the test removes it itself.
    sistemaarquivos::RemoveArquivo(caminho);
}
