// Screen smoke tests under Xvfb: F4 on every look-up edit opens its
// registered look-up dialog and takes the chosen record; the name filter
// answers F3 from the grid; the tree of tills, the integration error list
// and the message grid show what their logic gives.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstring>
#include <functional>
#include <memory>

#include "plataforma/TiposWin.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbtelas/cadastros/QHConsultaDlg.h"
#include "vbtelas/cadastros/QHConsultaListaDlg.h"
#include "vbtelas/cadastros/QHConsultaProdutoServicoDlg.h"
#include "vbtelas/cadastros/QHEditEquipamento.h"
#include "vbtelas/cadastros/QHEditLocalES.h"
#include "vbtelas/cadastros/QHEditMarcaModelo.h"
#include "vbtelas/cadastros/QHEditUsuario.h"
#include "vbtelas/cadastros/QHErroIntegracaoDlg.h"
#include "vbtelas/cadastros/QHGridTipoMensagem.h"
#include "vbtelas/cadastros/QHTreeCaixas.h"
#include "vbtelas/cadastros/TelasConsulta.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditCliente.h"
#include "vbtelas/kit/QHEditCondicaoPagto.h"
#include "vbtelas/kit/QHEditECF.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditFormaPagto.h"
#include "vbtelas/kit/QHEditMensagem.h"
#include "vbtelas/kit/QHEditProdutoServico.h"
#include "vbtelas/kit/QHEditTabelaPreco.h"
#include "vbtelas/kit/QHEditVendedor.h"
#include "vbtelas/kit/QHGridConsulta.h"
#include "vbtelas/kit/RegistroTeste.h"

namespace {

// Twenty rounds, because an event handled in one round may post another, as a CallAfter chain
// does, which then waits for the next. The true given to Yield makes a nested call return quietly
// instead of raising wx's recursion assert, which matters as the tests call this from inside
// events.
void Processa() {
    for (int i = 0; i < 20; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

// Hands the event straight to the window's handler chain, so it needs no real keyboard and the
// handler has run by the time this returns. A key down stays with the window it is sent to, while
// wxEVT_CHAR_HOOK climbs to the parents, so the dialog can answer it; callers pick the type by who
// must react.
void Tecla(wxWindow* janela, int codigo, wxEventType tipo = wxEVT_KEY_DOWN) {
    wxKeyEvent e(tipo);
    e.m_keyCode = codigo;
    e.SetEventObject(janela);
    e.SetId(janela->GetId());
    janela->GetEventHandler()->ProcessEvent(e);
}

// The look-up dialog that runs modally now.
CQHConsultaDlg* ConsultaAberta() {
    // The host dialog is a top level window too, and the cast passes over it. IsModal leaves out a
    // look-up that was built but is not in its modal loop, on which EndModal would be wrong.
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<CQHConsultaDlg*>(w); d && d->IsModal()) return d;
    return nullptr;
}

// Once the look-up shows, runs `age` on it (which closes it).
void QuandoAbrir(std::function<void(CQHConsultaDlg&)> age, int tentativas = 100) {
    // The look-up may not be up when this first runs, so the step posts itself again until it is,
    // at most 101 looks with the default count. The captures are copies because the caller may
    // have returned by then. When the count runs out `age` is never called, so callers start their
    // results with values that fail the checks.
    wxTheApp->CallAfter([age, tentativas] {
        CQHConsultaDlg* d = ConsultaAberta();
        if (!d) {
            if (tentativas > 0) QuandoAbrir(age, tentativas - 1);
            return;
        }
        age(*d);
        // Covers an `age` that only measures, or that left early on a failed ASSERT: without it
        // the look-up's modal loop would go on and the test would hang.
        if (d->IsModal()) d->EndModal(IDCANCEL);
    });
}

// Modal host for one look-up edit, built by the factory it is given. The factory is kept and
// called only in CriaControles, since the edit needs this dialog as its parent; until the controls
// are created `edit` is null.
class Anfitriao : public CQHDialogEx {
public:
    explicit Anfitriao(std::function<CQHEditConsulta*(wxWindow*)> cria)
        : CQHDialogEx(9300), m_cria(std::move(cria)) {}
    CQHEditConsulta* edit = nullptr;

protected:
    void CriaControles() override {
        auto* s = new wxBoxSizer(wxVERTICAL);
        edit = m_cria(this);
        // The edit gets the same company, user and session values that F4 gives the host. The
        // factory has already returned here, so whatever it set on the edit is in place before
        // Inicializa.
        edit->Inicializa("EMP01", 1, 1);
        s->Add(edit);
        s->Add(new wxStaticText(this, 3002, ""));
        s->Add(new wxButton(this, IDOK, "OK"));
        SetSizerAndFit(s);
    }

private:
    std::function<CQHEditConsulta*(wxWindow*)> m_cria;
};

class ConsultasXvfb : public ::testing::Test {
protected:
    void SetUp() override { RegistraTelasConsulta(); }
    void TearDown() override {
        // Puts an empty entry over each look-up id, so that the factory, which outlives the
        // fixture, does not hand these screens to a later test. A look-up added to these tests
        // needs its id here too.
        for (uint32_t id : {IDD_CONSULTA_CLIENTE, IDD_CONSULTA_USUARIO, IDD_CONSULTA_PRODUTO_SERVICO,
                            IDD_CONSULTA_FORMA_PAGTO, IDD_CONSULTA_CONDICAO_PAGTO, IDD_CONSULTA_MENSAGEM,
                            IDD_CONSULTA_FILIAL, IDD_CONSULTA_VENDEDOR, IDD_CONSULTA_TABELA_PRECO,
                            IDD_CONSULTA_ECF, IDD_CONSULTA_EQUIPAMENTO, IDD_CONSULTA_MARCA_MODELO,
                            IDD_CONSULTA_LOCAL_ES})
            CFabricaTelas::Registra(id, {});
    }

    // Opens the edit's look-up by F4; `age` chooses in it. The edit's text
    // afterwards.
    std::string F4(std::function<CQHEditConsulta*(wxWindow*)> cria,
                   std::function<void(CQHConsultaDlg&)> age, uint32_t* idAberto = nullptr) {
        // Runs two nested modal loops: the host's, started by InicializaDlg, and the look-up's,
        // started by the key. The steps are posted first and run inside the host's loop.
        Anfitriao d(std::move(cria));
        d.InicializaDlgSemDoModal("EMP01", 1, 1, true);
        d.Cria(true);
        std::string texto;
        // Capturing by reference holds because InicializaDlg below keeps this frame alive until
        // the host ends, and the steps end it themselves.
        d.CallAfter([&] {
            Processa();
            d.edit->SetFocus();
            Processa();
            // Must be posted before the key is sent: a modal look-up keeps control until it
            // closes, so steps posted after Tecla would come too late to close it.
            QuandoAbrir([&](CQHConsultaDlg& consulta) {
                // Written only when a look-up really opened, so a caller that starts at 0 sees 0
                // if F4 did nothing.
                if (idAberto) *idAberto = consulta.GetVariante().idDialogo;
                age(consulta);
            });
            Tecla(d.edit, WXK_F4);
            Processa();
            // Read while the host still exists and after the look-up has closed, when the edit has
            // taken the chosen record.
            texto = TextoDeWx(d.edit->GetValue());
            if (d.IsModal()) d.EndModal(99);
        });
        d.InicializaDlg();
        return texto;
    }
    // Row 2 chosen by OK.
    static void Segunda(CQHConsultaDlg& d) {
        // A failed ASSERT leaves only this function, not the test. QuandoAbrir then cancels the
        // look-up, and the caller's comparison of the text fails as well.
        ASSERT_GE(d.GetGrade()->GetNumeroLinhas(), 2);
        d.GetGrade()->SelecionaLinha(2, false);
        d.OnOK();
    }

    // The order of these members matters: `dados` is a reference taken from `instala`, so
    // `instala` must be declared above it. Destruction runs the other way, so the data access goes
    // before the presenter and the registry.
    RegistroTeste registro;
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
};

template <class E>
std::function<CQHEditConsulta*(wxWindow*)> Cria() {
    // The edit is not deleted here: wx destroys it with its parent. All the edits get id 3001, as
    // each host holds just one.
    return [](wxWindow* pai) { return new E(pai, 3001); };
}

TEST_F(ConsultasXvfb, F4OnEveryLookupEditOpensItsDialogAndTakesTheChosenRecord) {
    // Two records of each type, with codes X1 and X2. Choosing row 2 must then give "X2"; an edit
    // that took the first row, or no row at all, would show something else.
    for (uint32_t p : {1u, 2u}) {
        const std::string c = "X" + std::to_string(p);
        CQHDadosFormaPagto fp;
        fp.SetPonteiroFormaPagto(p);
        fp.SetCodigo(c);
        dados.DefineRegistro(p, fp);
        CQHDadosCondicaoPagto cp;
        cp.SetPonteiroCondicaoPagto(p);
        cp.SetCodigo(c);
        dados.DefineRegistro(p, cp);
        CQHDadosMensagem m;
        m.SetPonteiroMensagem(p);
        m.SetCodigoMensagem(c);
        dados.DefineRegistro(p, m);
        CQHDadosFilial f;
        f.SetPonteiroFilial(p);
        f.SetCodigo(c);
        dados.DefineRegistro(p, f);
        CQHDadosVendedor v;
        v.SetPonteiroVendedor(p);
        v.SetCodigo(c);
        dados.DefineRegistro(p, v);
        CQHDadosTabelaPreco t;
        t.SetPonteiroTabelaPreco(p);
        t.SetCodigoTabelaPreco(c);
        dados.DefineRegistro(p, t);
        CQHDadosEmissorECF e;
        e.SetPonteiroECF(p);
        e.SetCodigo(c);
        dados.DefineRegistro(p, e);
        CQHDadosEquipamento eq;
        eq.SetPonteiroEquipamento(p);
        eq.SetCodigo(c);
        dados.DefineRegistro(p, eq);
        CQHDadosMarcaModelo mm;
        mm.SetPonteiroMarcaModelo(p);
        mm.SetCodigo(c);
        dados.DefineRegistro(p, mm);
        CQHDadosUsuario u;
        u.SetPonteiroUsuario(p);
        u.SetApelido(c);
        u.SetNome(p == 1 ? "Ana Souza" : "Bruno Souza");
        dados.DefineRegistro(p, u);
        // There is one record type for each case below, and these lot balance records are the ones
        // for CQHEditLocalES: they carry the pointer and the code of the place, and its text must
        // come out as "X2" like the others.
        CQHDadosSaldoLoteEstoque l;
        l.SetPonteiroVelmoLocal(p);
        l.SetCodigoVelmoLocal(c);
        dados.DefineRegistro(p, l);
    }
    // The dialog id that F4 must open and the factory of the edit that opens it. A wrong pairing
    // shows in the check of `aberto`, even if the text happens to match.
    struct Caso {
        uint32_t id;
        std::function<CQHEditConsulta*(wxWindow*)> cria;
    };
    const std::vector<Caso> casos = {
        {IDD_CONSULTA_FORMA_PAGTO, Cria<CQHEditFormaPagto>()},
        {IDD_CONSULTA_CONDICAO_PAGTO, Cria<CQHEditCondicaoPagto>()},
        {IDD_CONSULTA_MENSAGEM, Cria<CQHEditMensagem>()},
        {IDD_CONSULTA_FILIAL, Cria<CQHEditFilial>()},
        {IDD_CONSULTA_VENDEDOR, Cria<CQHEditVendedor>()},
        {IDD_CONSULTA_TABELA_PRECO, Cria<CQHEditTabelaPreco>()},
        {IDD_CONSULTA_ECF, Cria<CQHEditECF>()},
        {IDD_CONSULTA_EQUIPAMENTO, Cria<CQHEditEquipamento>()},
        {IDD_CONSULTA_MARCA_MODELO, Cria<CQHEditMarcaModelo>()},
        {IDD_CONSULTA_USUARIO, Cria<CQHEditUsuario>()},
        {IDD_CONSULTA_LOCAL_ES, Cria<CQHEditLocalES>()},
    };
    for (const Caso& c : casos) {
        uint32_t aberto = 0;
        // This starting text differs from the empty string expected below, so a look-up that never
        // opened fails the screen check instead of passing it unmeasured.
        std::string faltas = "not measured";
        const auto mede = [&faltas, &c](CQHConsultaDlg& d) {
            // Measured before Segunda, which closes the dialog. The id in the name keeps the cases
            // apart.
            faltas = ConfereTela(&d, kTelaCaixa, "consulta_" + std::to_string(c.id));
            Segunda(d);
        };
        EXPECT_EQ(F4(c.cria, mede, &aberto), "X2") << c.id;
        EXPECT_EQ(aberto, c.id);
        // Each look-up, as the till opens it, is whole on the till's screen.
        EXPECT_EQ(faltas, "") << c.id;
    }
    // Covers all the cases together: none of the look-ups may have raised a message box on the
    // way.
    EXPECT_TRUE(apresentador.caixas.empty());
}

// Enter on the list takes the highlighted row, as a double click does,
// instead of walking the focus on to OK.
TEST_F(ConsultasXvfb, EnterOnTheListTakesTheHighlightedRow) {
    // Two records, so that the highlighted row 2 can be told from a default choice of the first
    // row.
    for (uint32_t p : {1u, 2u}) {
        CQHDadosFormaPagto fp;
        fp.SetPonteiroFormaPagto(p);
        fp.SetCodigo("X" + std::to_string(p));
        dados.DefineRegistro(p, fp);
    }
    bool fechou = false;
    const std::string texto = F4(Cria<CQHEditFormaPagto>(), [&](CQHConsultaDlg& d) {
        ASSERT_GE(d.GetGrade()->GetNumeroLinhas(), 2);
        d.GetGrade()->SelecionaLinha(2, false);
        d.GetGrade()->SetFocus();
        Processa();
        // The key goes to the window that really has the focus, which in a wx grid may be an inner
        // child and not the grid itself. Sent there as a char hook, it climbs to the dialog as a
        // typed Enter would.
        wxWindow* foco = wxWindow::FindFocus();
        ASSERT_NE(foco, nullptr);
        Tecla(foco, WXK_RETURN, wxEVT_CHAR_HOOK);
        // Read here, before QuandoAbrir's own EndModal, which would make a look-up that ignored
        // Enter look closed too.
        fechou = !d.IsModal();
    });
    EXPECT_TRUE(fechou);
    EXPECT_EQ(texto, "X2");
}

TEST_F(ConsultasXvfb, ClientLookupFiltersByNameOnF3FromTheGrid) {
    for (uint32_t p : {1u, 2u}) {
        CQHDadosCliente c;
        c.SetPonteiroCliente(p);
        c.SetCodigo("C" + std::to_string(p));
        c.SetNome(p == 1 ? "Ana Souza" : "Bruno Souza");
        dados.DefineRegistro(p, c);
    }
    int linhasAntes = 0, linhasDepois = 0, linhasNenhum = 0;
    bool focoNoNome = false;
    const std::string texto = F4(Cria<CQHEditCliente>(), [&](CQHConsultaDlg& d) {
        linhasAntes = d.GetGrade()->GetNumeroLinhas();
        // No name holds "zzz", so the search must leave zero rows and put the focus in the name
        // field, ready for another text.
        d.GetCampoNome()->SetText("zzz");
        d.GetGrade()->SetFocus();
        Tecla(d.GetGrade(), WXK_F3, wxEVT_CHAR_HOOK);
        linhasNenhum = d.GetGrade()->GetNumeroLinhas();
        focoNoNome = wxWindow::FindFocus() == d.GetCampoNome();
        // The words match in either order and without regard to case: "Bruno Souza" has both
        // "souza" and "BR", while "Ana Souza" has only the first, so one row of the two stays.
        d.GetCampoNome()->SetText("souza BR");
        // The empty search moved the focus to the name field, so it is put back: F3 has to come
        // from the grid again.
        d.GetGrade()->SetFocus();
        Tecla(d.GetGrade(), WXK_F3, wxEVT_CHAR_HOOK);
        linhasDepois = d.GetGrade()->GetNumeroLinhas();
        // A double click on the row acts as OK.
        d.OnLButtonDblClkGrid();
    });
    EXPECT_EQ(linhasAntes, 2);
    EXPECT_EQ(linhasNenhum, 0);
    EXPECT_TRUE(focoNoNome);
    EXPECT_EQ(linhasDepois, 1);
    // No row was selected by the test after the filter, so the double click took the one row left,
    // client 2. Its code shows that the row number is read against the filtered list, where row 1
    // is no longer client 1.
    EXPECT_EQ(texto, "C2");
}

TEST_F(ConsultasXvfb, RowOutsideTheListIsReportedAndTheLookupStaysOpen) {
    // Declared before the dialog, which works on this very list through the pointer given to
    // SetLista, so the list is destroyed after it.
    T_Lista<CQHDadosFilial> filiais;
    for (uint32_t p : {1u, 2u}) {
        CQHDadosFilial f;
        f.SetPonteiroFilial(p);
        filiais.Adiciona(f);
    }
    CQHConsultaFilialDlg d;
    d.SetLista(&filiais);
    d.InicializaDlgSemDoModal("EMP01", 1, 1, true);
    bool abertaDepois = false;
    size_t avisos = 0;
    d.CallAfter([&] {
        Processa();
        d.GetGrade()->SelecionaLinha(2, false);
        filiais.RemoveTodos();  // the caller's list shrank under the grid
        // The grid still has row 2 selected while the list now holds no records. OnOK must check
        // the row against the list: it shows one message, chooses nothing and leaves the look-up
        // open.
        d.OnOK();
        // Both values are taken before EndModal, since after it the dialog would no longer count
        // as modal whatever OnOK had done.
        abertaDepois = d.IsModal();
        avisos = apresentador.caixas.size();
        d.EndModal(99);
    });
    // 99 is the test's own code, so getting it back shows that OnOK did not end the dialog first
    // with another result.
    EXPECT_EQ(d.InicializaDlg(), 99);
    EXPECT_TRUE(abertaDepois);
    EXPECT_EQ(avisos, 1u);
    EXPECT_EQ(d.GetPonteiro(), 0u);
}

TEST_F(ConsultasXvfb, UserLookupKeepsNoPassword) {
    T_Lista<CQHDadosUsuario> usuarios;
    CQHDadosUsuario u;
    u.SetPonteiroUsuario(3);
    u.SetApelido("ana");
    u.SetNome("Ana Souza");
    // The caller's record does carry a password; the checks below show that it does not reach the
    // records the look-up displays.
    u.SetSenha("segredo");
    usuarios.Adiciona(u);
    CQHConsultaUsuarioDlg d;
    d.SetLista(&usuarios);
    d.InicializaDlgSemDoModal("EMP01", 1, 1, true);
    std::vector<std::string> senhas, celulas;
    d.CallAfter([&] {
        Processa();
        senhas.push_back(d.Logica().Exibida()->GetRef(0).GetSenha());
        d.GetCampoNome()->SetText("souza");
        d.OnConsultar();
        // Read again after a name search, because the search fills the shown list anew and could
        // bring the password back even if the opening had dropped it.
        senhas.push_back(d.Logica().Exibida()->GetRef(0).GetSenha());
        for (int c = 1; c <= 2; ++c) celulas.push_back(d.GetGradeLista()->TextoCelula(1, c));
        // No row is selected by the test, yet OK returns pointer 3, the record of the only row.
        d.OnOK();
    });
    EXPECT_EQ(d.InicializaDlg(), IDOK);
    EXPECT_EQ(d.GetPonteiro(), 3u);
    EXPECT_EQ(senhas, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(celulas, (std::vector<std::string>{"ana", "Ana Souza"}));
}

// A product look-up edit of branch 3 and price table 4.
std::function<CQHEditConsulta*(wxWindow*)> EditProduto() {
    return [](wxWindow* pai) {
        auto* e = new CQHEditProdutoServico(pai, 3001);
        // Both pointers are set while the edit is being made, so they are there before the host
        // calls Inicializa on it.
        e->SetPonteiroFilial(3);
        e->SetPonteiroTabelaPreco(4);
        return e;
    };
}

TEST_F(ConsultasXvfb, ProductLookupHandsTheBranchAndTableAndShowsTheCount) {
    CQHDadosProdutoServico p;
    p.SetPonteiroProdutoServicoChave(7);
    p.SetCodigoProdutoServico("P7");
    p.SetNomeProdutoServico("Parafuso");
    dados.DefineRegistro(7u, p);
    std::string contagem, titulo;
    const std::string texto = F4(EditProduto(), [&](CQHConsultaDlg& d) {
        titulo = TextoDeWx(d.GetTitle());
        // The static_cast is not checked at run time; it holds because a product edit opens the
        // product look-up. Do not reuse these steps with another edit.
        auto& produto = static_cast<CQHConsultaProdutoServicoDlg&>(d);
        // The edit's own listing came back empty, so key 7 is added to the shown list by hand. The
        // grid does not notice this by itself: without AtualizaLinhas there would be no row 1 to
        // select.
        produto.Logica().Exibida()->Adiciona(7);
        d.GetGrade()->AtualizaLinhas();
        contagem = TextoDeWx(d.GetTextoContagem()->GetLabel());
        d.GetGrade()->SelecionaLinha(1, false);
        d.OnOK();
    });
    EXPECT_EQ(texto, "P7");
    EXPECT_EQ(contagem, "0");  // the edit's listing found no pointers
    // rfind with position 0 tests for a prefix, so the title may go on after these words.
    EXPECT_EQ(titulo.rfind("Consulta de Produtos / Serviços", 0), 0u) << titulo;
}

// The product look-up the till and the PV/DAV forms open, with every
// column shown (a branch and a price table) over products of long names
// and the widest prices: whole on the till's screen, the smaller one.
TEST_F(ConsultasXvfb, ProductLookupFitsTheTillsScreen) {
    CQHDadosFilial filial;
    filial.SetPonteiroFilial(3);
    filial.SetEstado("SP");
    dados.DefineRegistro(3u, filial);
    CQHDadosUnidadeMedida unidade;
    unidade.SetPonteiroUnidadeMedida(2);
    unidade.SetCodigo("PCT");
    dados.DefineRegistro(2u, unidade);
    CQHDadosTabelaPrecoValor preco;
    // CY counts ten-thousandths, so 99999999900 / 10000 gives 9999999.99.
    preco.SetVlrUnitarioAplicado(CyDe(99999999900));  // 9.999.999,99
    dados.DefineRegistro(3u, preco);
    for (uint32_t p : {7u, 8u}) {
        CQHDadosProdutoServico produto;
        produto.SetPonteiroProdutoServicoChave(p);
        produto.SetCodigoProdutoServico("789123456789" + std::to_string(p));
        produto.SetNomeProdutoServico(p == 7 ? "ACUCAR CRISTAL ORGANICO PACOTE 1KG"
                                             : "OLEO DE SOJA REFINADO GARRAFA PET 900ML");
        produto.SetReferenciaPrincipal("REF-000000" + std::to_string(p));
        produto.SetCodigoProdutoServicoVelmo("PRD00000000" + std::to_string(p));
        produto.SetTipoProdutoServico('P');
        // Links both products to the unit registered above under 2.
        produto.SetPonteiroUnidadeMedida(2);
        produto.SetIndicadorPPT('T');
        produto.SetIndicadorIAT('A');
        dados.DefineRegistro(p, produto);
    }
    // Stays as it is, and fails the check, if the look-up never opens.
    std::string faltas = "not opened";
    F4(EditProduto(), [&](CQHConsultaDlg& d) {
        auto& produto = static_cast<CQHConsultaProdutoServicoDlg&>(d);
        for (uint32_t p : {7u, 8u}) produto.Logica().Exibida()->Adiciona(p);
        d.GetGrade()->AtualizaLinhas();
        // These steps only measure and close nothing; QuandoAbrir then cancels the look-up. The
        // text returned by F4 is therefore of no use here and is dropped.
        faltas = ConfereTela(&d, kTelaCaixa, "consulta_produto");
    });
    EXPECT_EQ(faltas, "");
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(ConsultasXvfb, TreeOfTillsAnswersTheSelectedBranch) {
    CQHDadosFilial f;
    f.SetPonteiroFilial(2);
    f.SetCodigo("0001");
    f.SetNomeFantasia("Matriz");
    dados.DefineRegistro(2u, f);
    for (uint32_t ecf : {10u, 11u}) {
        CQHDadosEmissorECF e;
        e.SetPonteiroECF(ecf);
        e.SetPonteiroFilial(2);
        // Keys 10 and 11 become till numbers 1 and 2. Keys and numbers differ on purpose of the
        // check: the label "Caixa Nº - 1" can only come from the number.
        e.SetNroCaixa(static_cast<uint16_t>(ecf - 9));
        dados.DefineRegistro(ecf, e);
    }
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Caixas");
    auto* arvore = new CQHTreeCaixas(quadro, 10);
    // Asked before Inicializa, when the tree has no items: the answer must be 0, the same as for
    // the root, and not a failure.
    EXPECT_EQ(arvore->GetFilialSelecionada(), 0u);
    EXPECT_GE(arvore->Inicializa("EMP01", 1, 1), 0);
    const wxTreeItemId raiz = arvore->GetRootItem();
    EXPECT_EQ(TextoDeWx(arvore->GetItemText(raiz)), "Todos os Caixas");
    EXPECT_TRUE(arvore->IsExpanded(raiz));
    wxTreeItemIdValue c;
    const wxTreeItemId filial = arvore->GetFirstChild(raiz, c);
    EXPECT_EQ(TextoDeWx(arvore->GetItemText(filial)), "0001 - Matriz");
    // GetFirstChild keeps its position in the cookie, so the walk under the branch gets its own
    // and does not disturb the one under the root.
    wxTreeItemIdValue c2;
    const wxTreeItemId caixa = arvore->GetFirstChild(filial, c2);
    EXPECT_EQ(TextoDeWx(arvore->GetItemText(caixa)), "Caixa Nº - 1");
    EXPECT_EQ(arvore->GetChildrenCount(filial), 2u);
    arvore->SelectItem(filial);
    EXPECT_EQ(arvore->GetFilialSelecionada(), 2u);
    // A till answers with the branch it hangs under, 2, and not with its own key 10. The root,
    // which stands for all the tills, answers 0.
    arvore->SelectItem(caixa);
    EXPECT_EQ(arvore->GetFilialSelecionada(), 2u);
    arvore->SelectItem(raiz);
    EXPECT_EQ(arvore->GetFilialSelecionada(), 0u);
    // Deletes the tree along with its frame, at once; `arvore` must not be used after this.
    delete quadro;
}

TEST_F(ConsultasXvfb, IntegrationErrorsShowSortedLines) {
    _REG_QH_INTEGRACAO_ERROPS erros[3] = {};
    // Named arrays, as the records hold only pointers to the texts, which must live as long as the
    // dialog reads them. The order b, a, b shows both rules at once: the lines come out sorted,
    // and the repeated text is kept, giving a, b, b.
    char b1[] = "b", a[] = "a", b2[] = "b";
    erros[0].Mensagem = b1;
    erros[1].Mensagem = a;
    erros[2].Mensagem = b2;
    _REG_QH_LISTA_INTEGRACAO_ERROPS lista{3, erros};
    CQHErroIntegracaoDlg d;
    d.InicializaDlgSemDoModal("EMP01", 1, 1, true);
    // Given before InicializaDlg runs the dialog, so that the list box has its lines when the
    // posted steps read it.
    d.SetListaErros(&lista);
    std::vector<std::string> linhas;
    d.CallAfter([&] {
        Processa();
        for (unsigned i = 0; i < d.GetListBox()->GetCount(); ++i)
            linhas.push_back(TextoDeWx(d.GetListBox()->GetString(i)));
        d.EndModal(IDCANCEL);
    });
    EXPECT_EQ(d.InicializaDlg(), IDCANCEL);
    EXPECT_EQ(linhas, (std::vector<std::string>{"a", "b", "b"}));
    // The dialog keeps the caller's pointer, so the list has to outlive it. A null list is allowed
    // and gives no lines.
    EXPECT_EQ(d.GetListaErros(), &lista);
    EXPECT_TRUE(CQHErroIntegracaoDlg::Linhas(nullptr).empty());
}

TEST_F(ConsultasXvfb, MessageGridColoursRowsByKindAndWhiteWhenSelected) {
    T_Lista<CQHDadosTipoMensagem> mensagens;
    // Kind 0 has a name, "Erro", and is drawn in red; kind 7 has no name, so its first column is
    // empty and its text black.
    for (uint8_t tipo : {uint8_t{0}, uint8_t{7}}) {
        CQHDadosTipoMensagem m;
        m.SetTipoMensagem(tipo);
        m.SetMensagem("linha");
        mensagens.Adiciona(m);
    }
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Mensagens");
    auto* grade = new CQHGridTipoMensagem(quadro, 11);
    grade->SetListaTipoMensagem(&mensagens);
    grade->OnInitialUpdate();
    EXPECT_EQ(grade->OnCarregarArray(), 1);
    EXPECT_EQ(grade->GetNumeroLinhas(), 2);
    EXPECT_EQ(grade->TextoCelula(1, 1), "Erro");
    EXPECT_EQ(grade->TextoCelula(2, 1), "");
    // Two ways of counting meet here: TextoCelula and SelecionaLinha start at 1, the wx call
    // GetCellTextColour at 0, so (0, 0) is the cell that TextoCelula calls (1, 1).
    EXPECT_EQ(grade->GetCellTextColour(0, 0), wxColour(255, 0, 0));
    EXPECT_EQ(grade->GetCellTextColour(1, 0), wxColour(0, 0, 0));
    grade->SelecionaLinha(1, false);
    CQHEstiloCelula estilo;
    grade->OnLoadCellStyle(1, 1, estilo);
    // value_or(1) stands for "no colour set": 1 equals neither of the colours expected here, so an
    // unset style fails the check.
    EXPECT_EQ(estilo.corTexto.value_or(1), 0xFFFFFFu);
    grade->ResetGrid(false);
    // With row 2 selected instead, row 1 must go back to the colour of its kind. Here 0xFF0000 is
    // red, with red in the high byte, as wxColour(255, 0, 0) above confirms; a COLORREF has these
    // bytes the other way round.
    grade->SelecionaLinha(2, false);
    CQHEstiloCelula outro;
    grade->OnLoadCellStyle(1, 1, outro);
    EXPECT_EQ(outro.corTexto.value_or(1), 0xFF0000u);
    grade->Limpar();
    // Limpar empties the caller's own list as well as the grid, so the caller must not count on
    // its records afterwards.
    EXPECT_EQ(mensagens.GetQuantidade(), 0);
    EXPECT_EQ(grade->GetNumeroLinhas(), 0);
    delete quadro;
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
