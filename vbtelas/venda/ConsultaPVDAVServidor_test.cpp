// The PV/DAV dialog's key field and lookup against the real PV/DAV server
// object on the company's data folder.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>

#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/LogicaEditChavePVDAV.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"
#include "vbtelas/venda/ModeloConsultaPVDAV.h"
#include "vbtelas/venda/ModeloEmissaoPVDAV.h"
#include "vbtelas/venda/PVDAVServidorTeste.h"

namespace {

// The key field without its window, on the dialog's connections.
class CampoChave : public ModeloEditChave, public CQHBaseParaRotinas {
public:
    // The object is both the field model and the connection holder, so the logic receives it
    // twice, once in each role.
    CampoChave() : logica(*this, *this) {}
    // Finaliza runs here, while the logic member and both bases still exist.
    ~CampoChave() override { CQHBaseParaRotinas::Finaliza(); }
    void SetChave(uint64_t chave) override { logica.SetChave(chave); }
    void OnConsulta() override { logica.OnConsulta(); }
    bool Existe(const std::string& texto) override { return logica.Existe(texto); }
    std::string GetStaticText() override { return logica.GetStaticText(); }
    void MandaMensagem() override { logica.MandaMensagem(); }

    LogicaEditChavePVDAV logica;
};

// Joins the coupon fixture to a PV/DAV server on a temporary company folder and replaces the
// lookup dialog with a function. That function records the rows it was offered and confirms the
// row held in linha, so a test chooses the answer by setting linha before the lookup.
class ConsultaPVDAVServidor : public EmissaoCupomTeste {
protected:
    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(InstalaPVDAVServidorTeste(instala, "EMP01", pasta.Caminho()));
        pv = std::make_unique<CServidorPVDAV>();
        pv->SetBaseLocal(false);
        ASSERT_EQ(pv->Inicializa("EMP01", kUsuario, 1), 0);
        // The lookup: lists what it got and answers OK with the row given.
        CFabricaTelas::Registra(IDD_CONSULTA_PVDAV, [this](const ContextoTela& c) {
            // The cast must name the exact pointer type stored in the any; another type would
            // throw std::bad_any_cast.
            auto* lista = std::any_cast<T_Lista<CQHDadosPVDAV>*>(c.consulta->lista);
            listadas.clear();
            for (int i = 0; i < lista->GetQuantidade(); ++i)
                listadas.insert(lista->GetRef(i).GetChaveCompostaPVDAV());
            modoPreVenda = c.consulta->modoPreVenda;
            ModeloConsultaPVDAV consulta(lista, c.consulta->modoPreVenda);
            // The choice goes back through the context's consulta pointer, where the caller of the
            // screen reads it after IDOK.
            c.consulta->chaveEscolhida = consulta.Confirma(linha);
            return IDOK;
        });
    }
    void TearDown() override {
        // The registered lambda holds this, so an empty function replaces it before the fixture is
        // destroyed; a later lookup would otherwise call into a dead object.
        CFabricaTelas::Registra(IDD_CONSULTA_PVDAV, {});
        pv.reset();
        EmissaoCupomTeste::TearDown();
    }
    // Writes a pending document with one item and returns its composite key. The check is EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    uint64_t Grava(uint8_t tipo, uint32_t filial = kFilial) {
        CQHDadosPVDAV d;
        d.SetTipoPVDAV(tipo);
        d.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
        d.SetPonteiroFilial(filial);
        d.SetPonteiroCondicaoPagto(kCondicao);
        CQHDadosPVDAVItem i;
        i.SetPonteiroProdutoServicoChave(kProduto);
        i.SetTipoProdutoServico('P');
        i.SetQuantidade(V(100));
        d.AdicionaItem(i);
        const uint64_t chave = GravaPVDAVServidor(*pv, d);
        EXPECT_NE(chave, 0u);
        return chave;
    }

    std::unique_ptr<CServidorPVDAV> pv;
    std::set<uint64_t> listadas;
    bool modoPreVenda = false;
    // Row the replaced lookup confirms; -1 stands for no selection.
    long linha = -1;
};

// Writes six documents of which only one should be offered: one differs by branch, three by
// situation and one by type. Then it confirms the lookup twice on the same field, with and without
// a row.
TEST_F(ConsultaPVDAVServidor, PreVendasPendentesDaFilialEOkSemLinhaEsvaziaAChave) {
    const uint64_t pendente = Grava(1);
    const uint64_t outraFilial = Grava(1, kFilial + 1);
    const uint64_t noCupom = Grava(1);
    const uint64_t cancelada = Grava(1);
    const uint64_t substituida = Grava(1);
    const uint64_t dav = Grava(2);
    // All were written as pending, so these three changes are what should exclude the documents
    // from the list.
    ASSERT_EQ(pv->AlteraSituacao(noCupom, 8, 1), 0);
    ASSERT_EQ(pv->AlteraSituacao(cancelada, 16, 1), 0);
    ASSERT_EQ(pv->AlteraSituacao(substituida, 32, 1), 0);
    Inicia();

    // The key field as the dialog sets it up in emission mode for pre-sales.
    CQHBaseParaRotinas servidor;
    servidor.SetBaseLocal(false);
    ASSERT_EQ(servidor.Inicializa("EMP01", kUsuario, 1), 0);
    // The dialog's model supplies the key type, branch and refused situations, so the field is
    // filtered by the dialog's real rules and not by values written in the test.
    ModeloEmissaoPVDAV dialogo(*motor, servidor.GetConexoes(), 1, true);
    CampoChave campo;
    campo.SetConexoes(servidor.GetConexoes());
    // The qualified calls start each base separately: the connections first, then the field.
    ASSERT_EQ(campo.CQHBaseParaRotinas::Inicializa("EMP01", kUsuario, 1), 0);
    campo.ModeloEditChave::OnInicializa();
    campo.logica.SetPermiteConsulta();
    campo.logica.SetTipoChave(dialogo.GetTipoChave());
    campo.logica.SetPonteiroFilial(dialogo.GetPonteiroFilial());
    campo.logica.SetSituacaoNegada(dialogo.GetSituacaoNegada());
    ASSERT_EQ(dialogo.GetPonteiroFilial(), kFilial);

    // With a single document listed, row 0 can only be pendente.
    linha = 0;
    campo.logica.OnConsulta();
    EXPECT_EQ(listadas, (std::set<uint64_t>{pendente}));
    EXPECT_TRUE(modoPreVenda);
    EXPECT_EQ(campo.logica.GetChave(nullptr), pendente);
    // The set comparison already excludes these; the loop checks each refused key by itself.
    for (uint64_t recusada : {outraFilial, noCupom, cancelada, substituida, dav})
        EXPECT_EQ(listadas.count(recusada), 0u);

    // OK with no row selected returns key 0, which empties the key field.
    linha = -1;
    // The field still holds pendente from the first lookup, so reading 0 afterwards proves the key
    // was replaced and not merely left alone.
    campo.logica.OnConsulta();
    EXPECT_EQ(campo.logica.GetChave(nullptr), 0u);
}

}  // namespace
