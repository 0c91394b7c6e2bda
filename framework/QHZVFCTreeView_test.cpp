/*
 * Checks the tree view's selection delay with no window and no real clock. A fake timer is expired
 * by hand, a fake tree keeps its selection in a plain field, and a fake document records the
 * selection requests and accepts or refuses them. A test moves the selection, expires the timer,
 * then looks at what reached the document and which item the tree kept.
 */
#include "framework/QHZVFCTreeView.h"

#include <gtest/gtest.h>

#include <map>

#include "framework/QHZVFCDocument.h"

namespace {

class TemporizadorFalso : public TemporizadorTela {
public:
    void Inicia(int ms) override {
        ativo = true;
        inicios.push_back(ms);
    }
    void Para() override { ativo = false; }
    bool Ativo() const override { return ativo; }
    // The time ran out.
    void Esgota() {
        // A stopped timer fires nothing. The flag is left set here, so a test that finds it false
        // after an expiry knows Para was called on the way.
        if (ativo) Dispara();
    }
    bool ativo = false;
    std::vector<int> inicios;
};

// The number itself becomes the pointer, so an id can be compared and turned back into its number
// but must not be dereferenced.
wxTreeItemId Item(uintptr_t n) { return wxTreeItemId(reinterpret_cast<void*>(n)); }

// A tree of items 1..9 named "item n", without a window.
class ArvoreTeste : public CQHZVFCTreeView {
public:
    explicit ArvoreTeste(std::unique_ptr<TemporizadorTela> t) : CQHZVFCTreeView(std::move(t)) {}
    // The user moves the selection to item n.
    void Move(uintptr_t n) {
        // The changing event comes before the field is written, so the view still sees the old
        // selection in it.
        OnSelecaoMudando();
        selecionado = Item(n);
        OnSelecaoMudou(selecionado);
    }
    wxTreeItemId selecionado;
    int apagados = 0;

protected:
    wxTreeItemId ItemSelecionado() override { return selecionado; }
    std::string TextoItem(const wxTreeItemId& item) override {
        return "item " + std::to_string(reinterpret_cast<uintptr_t>(item.GetID()));
    }
    void SelecionaItem(const wxTreeItemId& item) override {
        // Selecting by program raises the same events as the user.
        OnSelecaoMudando();
        selecionado = item;
        OnSelecaoMudou(item);
    }
    void ApagaItens() override { ++apagados; }
};

class DocumentoArvore : public CQHZVFCDocument {
public:
    void TrataNotificacao(wxView* visao, int tipo, AvisoFramework* aviso) override {
        if (tipo != NOTIFICA_SELECAO || !aviso) return;
        auto* pedido = static_cast<PedidoSelecao*>(aviso);
        textos.push_back(*reinterpret_cast<const std::string*>(pedido->valor1));
        itens.push_back(pedido->valor2);
        // The view arrives as a wxView, and its other base is reached only by a dynamic_cast. The
        // restore runs inside the request, before the refusal is returned in aceito.
        if (recusa) dynamic_cast<CQHZVFCView*>(visao)->RestauraSelecao();
        pedido->aceito = !recusa;
    }
    bool recusa = false;
    std::vector<std::string> textos;
    std::vector<uintptr_t> itens;
};

class TreeViewFC : public ::testing::Test {
protected:
    TreeViewFC() {
        auto t = std::make_unique<TemporizadorFalso>();
        // The raw pointer is taken before the move; the tree owns the timer from then on.
        temporizador = t.get();
        arvore = std::make_unique<ArvoreTeste>(std::move(t));
        arvore->SetDocument(&documento);
    }
    ~TreeViewFC() override { documento.RemoveView(arvore.get()); }

    DocumentoArvore documento;
    TemporizadorFalso* temporizador;
    std::unique_ptr<ArvoreTeste> arvore;
};

TEST_F(TreeViewFC, FiveQuickMovesReportOnlyTheLastItem) {
    for (uintptr_t n = 1; n <= 5; ++n) arvore->Move(n);
    EXPECT_TRUE(documento.textos.empty());
    temporizador->Esgota();
    EXPECT_EQ(documento.textos, (std::vector<std::string>{"item 5"}));
    EXPECT_EQ(documento.itens, (std::vector<uintptr_t>{5}));
    EXPECT_EQ(temporizador->inicios.back(), 400);
    EXPECT_FALSE(temporizador->ativo);
    EXPECT_EQ(arvore->GetItemGuardado(), Item(5));
}

TEST_F(TreeViewFC, RefusalRestoresTheKeptItemWithoutReportingIt) {
    arvore->Move(2);
    temporizador->Esgota();
    documento.recusa = true;
    arvore->Move(7);
    temporizador->Esgota();
    EXPECT_EQ(arvore->selecionado, Item(2));
    EXPECT_EQ(arvore->GetItemGuardado(), Item(2));
    EXPECT_FALSE(temporizador->ativo);  // the restoring selection started no delay
    EXPECT_FALSE(arvore->GetQuieto());
    // The two texts are those of items 2 and 7; going back to 2 adds no third.
    EXPECT_EQ(documento.textos.size(), 2u);
}

TEST_F(TreeViewFC, QuietFlagReportsNothing) {
    arvore->SetQuieto(true);
    arvore->Move(3);
    EXPECT_FALSE(temporizador->ativo);
    // A direct call is silenced too, not just the delay.
    arvore->NotificaSelecao("item 3", Item(3));
    EXPECT_TRUE(documento.textos.empty());
}

TEST_F(TreeViewFC, NoItemStartsNoDelay) {
    arvore->OnSelecaoMudou(wxTreeItemId());
    EXPECT_FALSE(temporizador->ativo);
}

TEST_F(TreeViewFC, StartClearsTheTreeAndForgetsTheKeptItem) {
    arvore->Move(4);
    temporizador->Esgota();
    arvore->OnInicializa();
    EXPECT_EQ(arvore->apagados, 1);
    EXPECT_FALSE(arvore->GetItemGuardado().IsOk());
}

}  // namespace
