/*
 * Exercises cancelling and copying a document, fetching a DAV's PDF, and the extra rules of
 * service orders, against a test back end that counts calls and can be told to fail. Documents are
 * built with the helpers of pvdav_teste, passed to the rule objects, and judged by the stored
 * records, message boxes, error codes and call counts. Those counts and boxes add up within a
 * test, so later expectations include the earlier steps. The service order fixture builds on the
 * document fixture and adds its own initialised rule object.
 */
#include "vbnucleo/regras/QHTrataDadosPVDAV.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/regras/PVDAVTeste.h"
#include "vbnucleo/regras/QHTrataDadosDAVOS.h"

namespace {

using namespace pvdav_teste;

// The test back end plus a server that names a PDF and serves its bytes.
struct ServidorPDF {
    std::string nome = "DAV123.pdf";
    std::string conteudo = "%PDF-1.4\r\n";
};

// Lets the base class answer first and replaces its output only on a positive result, so call
// counts and injected failures keep working. The server data is shared by pointer, which lets a
// test change the file name after the back end has been created.
class CBackEndPDF : public CQHAcessoTeste {
public:
    CBackEndPDF(std::shared_ptr<CDadosAcessoTeste> dados, std::shared_ptr<ServidorPDF> servidor)
        : CQHAcessoTeste(std::move(dados)), m_servidor(std::move(servidor)) {}
    int ImprimeDAV(uint64_t chave, std::string* nome, CQHDadosErro* erro) override {
        const int r = CQHAcessoTeste::ImprimeDAV(chave, nome, erro);
        if (r > 0) *nome = m_servidor->nome;
        return r;
    }
    int BuscaArquivoServidor(TipoArquivoServidor tipo, const std::string& nome,
                             std::vector<uint8_t>* conteudo, uint32_t opcoes,
                             CQHDadosErro* erro) override {
        const int r = CQHAcessoTeste::BuscaArquivoServidor(tipo, nome, conteudo, opcoes, erro);
        // The PDF bytes are served for the temporary file with the announced name; other requests
        // keep the base class's answer.
        if (r > 0 && tipo == TipoArquivoTemporario && nome == m_servidor->nome) {
            conteudo->assign(m_servidor->conteudo.begin(), m_servidor->conteudo.end());
        }
        return r;
    }

private:
    std::shared_ptr<ServidorPDF> m_servidor;
};

class CQHTrataDadosPVDAVDocumentoTest : public CQHTrataDadosPVDAVTest {
protected:
    void SetUp() override {
        CQHTrataDadosPVDAVTest::SetUp();
        // The question's text comes from the shipped messages file.
        setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
        // Written after VB_REGISTRY points into the temporary folder, so the setting goes there.
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
    }
    void TearDown() override { unsetenv("VB_REGISTRY"); }
    // Five items in states 0, 4, 0, 4 and 2. Two are excluded and open to the copy question; the
    // cancelled one must survive either answer. The log entry is there so that its removal can be
    // seen.
    static CQHDadosPVDAV ComExcluidos() {
        CQHDadosPVDAV d = Documento(2, 77);
        for (uint8_t situacao : {0, 4, 0, 4, 2}) {
            CQHDadosPVDAVItem i = Item(kProduto, 1, 1);
            i.SetSituacaoItem(situacao);
            d.AdicionaItem(i);
        }
        d.AdicionaLog(CQHDadosPVDAVLog());
        return d;
    }
    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
};

TEST_F(CQHTrataDadosPVDAVDocumentoTest, CancelDavCancelsEveryPlainItem) {
    // Nothing is stored under 77 yet, so the call returns false and must not write.
    EXPECT_FALSE(regra.CancelaDAV(77));
    EXPECT_EQ(dados.Chamadas("GravaPVDAV"), 0);

    CQHDadosPVDAV d = Documento(2, 77);
    d.SetSituacao(0x01);
    CQHDadosPVDAVItem a = Item(kProduto, 2, 10), b = Item(kProduto, 1, 5);
    ASSERT_TRUE(regra.InsereItemPVDAV(&d, &a, false, false));
    ASSERT_TRUE(regra.InsereItemPVDAV(&d, &b, false, false));
    // Set directly rather than through CancelaItemPVDAV, so b's value stays in the totals.
    // CancelaDAV then skips b, which is why 5 remains at the end.
    d.GetRefItem(1).SetSituacaoItem(2);
    // The document has a key and is a DAV, so both insertions were logged. Clearing the log leaves
    // the single entry that cancelling a adds.
    d.RemoveTodosLog();
    dados.DefineRegistro(77u, d);
    EXPECT_TRUE(regra.CancelaDAV(77));
    ASSERT_EQ(dados.Gravados<CQHDadosPVDAV>().size(), 1u);
    const CQHDadosPVDAV& gravado = dados.Gravados<CQHDadosPVDAV>()[0];
    EXPECT_EQ(gravado.GetSituacao(), 0x10);
    EXPECT_EQ(gravado.GetRefItem(0).GetSituacaoItem(), 2);
    EXPECT_EQ(gravado.GetQuantidadeLog(), 1);
    // Only the plain item's values leave the totals.
    EXPECT_EQ(gravado.GetVlrTotalItens().int64, V(5).int64);
    EXPECT_EQ(dados.UltimosNumeros("GravaPVDAV"), std::vector<uint64_t>{77});
}

TEST_F(CQHTrataDadosPVDAVDocumentoTest, CopyAsksOnceAboutExcludedItems) {
    CQHDadosPVDAV d = ComExcluidos();
    apresentador.respostas = {IDNO};
    ASSERT_TRUE(regra.CopiarPVDAV(&d));
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 453);
    EXPECT_EQ(apresentador.caixas[0].estilo, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    // Five items less the two in state 4; the cancelled one is kept.
    EXPECT_EQ(d.GetQuantidadeItem(), 3);
    EXPECT_EQ(d.GetQuantidadeLog(), 0);

    d = ComExcluidos();
    apresentador.respostas = {IDYES};
    ASSERT_TRUE(regra.CopiarPVDAV(&d));
    EXPECT_EQ(d.GetQuantidadeItem(), 5);
    // Counts both copies so far, one question each.
    EXPECT_EQ(apresentador.caixas.size(), 2u);

    // A service order without excluded items: no question is asked, and the replaced key in its
    // service data must be cleared.
    d = Documento(4, 77);
    d.AdicionaItem(Item(kProduto, 1, 1));
    CQHDadosPVDAVInfoOS info;
    info.SetChaveCompostaSubstituido(55);
    d.AdicionaInfoOS(info);
    ASSERT_TRUE(regra.CopiarPVDAV(&d));
    EXPECT_EQ(apresentador.caixas.size(), 2u);  // nothing excluded, no question
    EXPECT_EQ(d.GetRefInfoOS(0).GetChaveCompostaSubstituido(), 0u);

    // The cancelled state is tested before anything else, so the copy is refused with message 454
    // whatever the items hold.
    d.SetSituacao(0x10);
    EsperaRecusa(regra.CopiarPVDAV(&d), 454, 0);
}

TEST_F(CQHTrataDadosPVDAVDocumentoTest, PdfIsFetchedIntoANewPrivateFileAndDeletedOnTheServer) {
    auto servidor = std::make_shared<ServidorPDF>();
    auto dadosPtr = instala.PtrDados();
    // The factory is replaced before dav is initialised, so that its connection is built on
    // CBackEndPDF.
    CQHAcesso::DefineFabricaBackEnd([dadosPtr, servidor](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CBackEndPDF>(dadosPtr, servidor);
    });
    CQHTrataDadosDAV dav;
    ASSERT_EQ(dav.Inicializa("EMP01", 9, 1), 0);
    char caminho[260];
    ASSERT_TRUE(dav.ImprimePDF(77, caminho));
    const std::string local = caminho;
    EXPECT_EQ(local.substr(local.size() - 4), ".pdf");
    EXPECT_NE(local.find("/DAV"), std::string::npos);
    std::string texto;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(local, &texto));
    EXPECT_EQ(texto, servidor->conteudo);
    EXPECT_EQ(dados.Chamadas("RemoveArquivoServidor"), 1);
    // ImprimePDF leaves the local file to its caller, so the test deletes it.
    sistemaarquivos::RemoveArquivo(local);

    // Two calls never share a name.
    char outro[260];
    ASSERT_TRUE(dav.ImprimePDF(77, outro));
    EXPECT_NE(std::string(outro), local);
    sistemaarquivos::RemoveArquivo(outro);

    // A failed fetch still deletes the server's file.
    dados.DefineFalha("BuscaArquivoServidor", static_cast<long>(static_cast<int32_t>(0x80070002u)), 0, 1);
    EXPECT_FALSE(dav.ImprimePDF(77, caminho));
    // One deletion per call so far: two successful fetches and the failed one.
    EXPECT_EQ(dados.Chamadas("RemoveArquivoServidor"), 3);

    // A name that is not a bare file name is refused outright.
    servidor->nome = "../segredo.pdf";
    // Neither count may move: the name is rejected before the fetch, and no deletion is sent for
    // it either.
    EXPECT_FALSE(dav.ImprimePDF(77, caminho));
    EXPECT_EQ(dados.Chamadas("BuscaArquivoServidor"), 3);
    EXPECT_EQ(dados.Chamadas("RemoveArquivoServidor"), 3);
    // The step through int32_t keeps the code negative where long has 64 bits; converted directly
    // from unsigned it would become a large positive number. Here the print request itself fails,
    // so there is no file to fetch.
    dados.DefineFalha("ImprimeDAV", static_cast<long>(static_cast<int32_t>(0x80040155u)), 0, 1);
    EXPECT_FALSE(dav.ImprimePDF(77, caminho));
}

class CQHTrataDadosDAVOSTest : public CQHTrataDadosPVDAVDocumentoTest {
protected:
    void SetUp() override {
        CQHTrataDadosPVDAVDocumentoTest::SetUp();
        ASSERT_EQ(os.Inicializa("EMP01", 9, 1), 0);
    }
    // Builds an unsaved order with one service that passes validation, so that a test can spoil
    // one detail at a time.
    CQHDadosPVDAV Ordem(const CQHDadosPVDAVInfoOS& info) {
        CQHDadosPVDAV d = Documento(4, 0);
        CQHDadosPVDAVItem a = Item(kServico, 1, 10, 'S');
        EXPECT_TRUE(os.InsereItemPVDAV(&d, &a, false, false));
        // Set after the insertion, because adding an item drops the payment condition. The update
        // with condition 0 then leaves no instalments but keeps pointer 11.
        d.SetPonteiroCondicaoPagto(11);
        os.AtualizaCondicaoPagto(0, &d);
        d.SetPonteiroTabelaPrecoServico(6);
        d.AdicionaInfoOS(info);
        return d;
    }
    CQHTrataDadosDAVOS os;
};

TEST_F(CQHTrataDadosDAVOSTest, VehicleAndEquipmentChecks) {
    CQHDadosPVDAVInfoOS carro;
    carro.SetTipoItemConserto(4);
    carro.SetRenavam("123");
    carro.SetPlaca("ABC1D23");
    carro.SetAno(2020);
    carro.SetPonteiroMarca(1);
    carro.SetPonteiroModelo(2);
    CQHDadosPVDAV d = Ordem(carro);
    ASSERT_TRUE(os.ValidarGravacao(&d)) << os.GetConexoes()->GetUltimoErro()->GetCodigoErro();
    // \xC7 is the single byte for a capital C with cedilla in Windows-1252. The escape ends there
    // because O is not a hex digit.
    EXPECT_EQ(d.GetTitulo(), "ORDEM DE SERVI\xC7O");

    // A change applied to valid vehicle data, with the message and field it must produce.
    struct Caso {
        void (*muda)(CQHDadosPVDAVInfoOS&);
        uint32_t aviso;
        uint16_t campo;
    };
    // The first four cases break two neighbouring rules at once, which pins the order of the
    // checks: with plate and year both missing, 462 for the plate must win over 463. Values made
    // of spaces count as empty.
    for (const Caso& c : std::vector<Caso>{
             {[](CQHDadosPVDAVInfoOS& i) { i.SetRenavam(" "); i.SetPlaca(""); }, 461, 20},
             {[](CQHDadosPVDAVInfoOS& i) { i.SetPlaca("  "); i.SetAno(0); }, 462, 21},
             {[](CQHDadosPVDAVInfoOS& i) { i.SetAno(0); i.SetPonteiroMarca(0); }, 463, 22},
             {[](CQHDadosPVDAVInfoOS& i) { i.SetPonteiroMarca(0); i.SetPonteiroModelo(0); }, 464, 23},
             {[](CQHDadosPVDAVInfoOS& i) { i.SetPonteiroModelo(0); }, 465, 24},
             {[](CQHDadosPVDAVInfoOS& i) { i.SetTipoItemConserto(3); }, 460, 19},
             {[](CQHDadosPVDAVInfoOS& i) { i.SetTipoItemConserto(2); i.SetNumeroSerie(" "); }, 466, 25},
         }) {
        SCOPED_TRACE(c.aviso);
        // Each case starts from a fresh copy of the valid vehicle, so changes do not pile up.
        CQHDadosPVDAVInfoOS info = carro;
        c.muda(info);
        d.SetInfoOS(0, info);
        EXPECT_FALSE(os.ValidarGravacao(&d));
        EXPECT_EQ(os.GetConexoes()->GetUltimoErro()->GetCodigoErro(), c.aviso);
        EXPECT_EQ(os.GetConexoes()->GetUltimoErro()->GetCampoErro(), c.campo);
    }
    // Type 1 passes with a serial number alone; no plate, year, make or model is needed.
    CQHDadosPVDAVInfoOS equipamento;
    equipamento.SetTipoItemConserto(1);
    equipamento.SetNumeroSerie("SN-1");
    d.SetInfoOS(0, equipamento);
    EXPECT_TRUE(os.ValidarGravacao(&d));

    // The DAV checks come first: a DAV document is not a service order.
    d.SetTipoPVDAV(2);
    EXPECT_FALSE(os.ValidarGravacao(&d));
    EXPECT_EQ(os.GetConexoes()->GetUltimoErro()->GetCodigoErro(), 136u);
    d.SetTipoPVDAV(4);
    // An order with no service data at all ends in SaidaDoProcesso instead of a refusal with a
    // message.
    d.RemoveTodosInfoOS();
    EXPECT_THROW(os.ValidarGravacao(&d), SaidaDoProcesso);
}

// Walks one order through the deciding conditions: it needs a key and a service item in state 0 or
// 2. State 1 does not count, and neither does a product.
TEST_F(CQHTrataDadosDAVOSTest, StoredOrderWithLiveOrCancelledServiceMustBeCancelled) {
    CQHDadosPVDAV d = Documento(4, 0);
    CQHDadosPVDAVItem servico = Item(kServico, 1, 1, 'S');
    d.AdicionaItem(servico);
    EXPECT_FALSE(os.PrecisaCancelar(&d));  // never stored
    d.SetChaveCompostaPVDAV(9);
    EXPECT_TRUE(os.PrecisaCancelar(&d));
    d.GetRefItem(0).SetSituacaoItem(2);
    EXPECT_TRUE(os.PrecisaCancelar(&d));
    d.GetRefItem(0).SetSituacaoItem(1);
    EXPECT_FALSE(os.PrecisaCancelar(&d));
    d.GetRefItem(0).SetSituacaoItem(0);
    d.GetRefItem(0).SetTipoProdutoServico('P');
    EXPECT_FALSE(os.PrecisaCancelar(&d));
}

}  // namespace
