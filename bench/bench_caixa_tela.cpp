// The till's window: CPU per scanned item. Under a virtual display (run it
// through test/support/xvfb.sh), the till's frame, document and sale screen
// as the program makes them (the document manager's one template, the
// document opened new, the frame activated, the document's start posted),
// over the document's own coupon engine on the software printer and the
// test back end; of the till's start-up only the engine's steps run (the
// company is open as after the login; the control file, the printer checks
// and the synchronisation worker stay out). A scanner's keys (the code's digits
// and Enter) go in through the display server one item after the other, with
// the sell-on-code option, and the event loop runs as the program's does
// (key handling, idle updates, painting) until the item is on the coupon
// and the loop is idle again. The process's CPU time (getrusage) over the
// items, per item.
//
// The printer stand-in runs in this process: its own CPU time is measured
// around each command (the fault points it announces) and taken off, as a
// real printer's work is not the till's. So is the key driver's own (its
// calls only send the keys to the display server and wait for it to take
// them: no event of the till is handled inside them), as a scanner's keys
// cost the till only their handling.
//
// References in the same run: the engine alone selling the same number of
// items into a coupon (no window), per item, the printer's time taken off;
// and the toolkit alone: the same keys into a bare wx window of stock
// controls, where Enter moves the focus to the next entry and, once the
// events are handled (as the till's check on leaving the code runs), a
// label and an entry change, the code is cleared and the focus goes back
// to it: the toolkit's own work for the item's keys, focus moves and text
// changes, below which no window of entries goes. Then the same with a stock
// grid that appends a row of 8 cells and scrolls to it, as the till's item
// grid does. The three windows take the items in four turns each.
//
// Run by hand, on a display of its own: test/support/xvfb.sh -s
// "-screen 0 1024x768x24" build-rel/bench/bench_caixa_tela [items, default 200]. Goal: at most
// 5 ms of CPU per item at the window.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/docview.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/init.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "framework/PosicaoJanela.h"
#include "framework/QHZVFCMainFrame.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVVelmoAppInfo.h"
#include "plataforma/PontosFalha.h"
#include "vbcaixa/logica/DocumentoVendaTeste.h"
#include "vbcaixa/telas/JanelasCaixa.h"
#include "vbcaixa/telas/VbCaixaDoc.h"
#include "vbcaixa/telas/VbCaixaFormView.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEditProdutoServico.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHTelaEmissaoCupomWx.h"

namespace {

double CpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// CPU spent inside printer commands, from the command's start to the point
// where the printer kept its result.
double g_cpuImpressora = 0;
double g_inicioComando = 0;
bool ObservaImpressora(pontosfalha::Ponto ponto, const char*) {
    if (ponto == pontosfalha::Ponto::ComandoImpressora) g_inicioComando = CpuMs();
    if (ponto == pontosfalha::Ponto::ComandoFeito) g_cpuImpressora += CpuMs() - g_inicioComando;
    return true;
}

// The fixture of the sale screen's tests, reached from outside a test: the
// settings, the back end, the printer and the clock.
class Caixa : public DocumentoVendaTeste {
public:
    void Prepara() { SetUp(); }
    void Encerra() { TearDown(); }
    void TestBody() override {}
    // The till's option: the item is sold once its code is left.
    void VendeAoInformar() {
        mestre.SetCupomFiscalVenderAoInformarProdServ(1);
        dados.DefineRegistro(0u, mestre);
    }
    using DocumentoVendaTeste::Item;
    using DocumentoVendaTeste::motor;
};

// The till's document with its start-up reduced to the engine's steps, as
// the start-up takes them (CServicosCaixa): the engine on the local base,
// its wx screen, the printer connected, its data loaded. The company is
// open already, so a new document opens none.
class DocumentoCaixa : public CVbCaixaDoc {
public:
    explicit DocumentoCaixa(CQHControleSincronizacao& controle) : CVbCaixaDoc(controle) {}
    ~DocumentoCaixa() override { GetControleEmissaoECF()->SetTela(nullptr); }

    bool OnNewDocument() override { return wxDocument::OnNewDocument(); }
    void OnInicializa() override {
        CQHZVVelmoDocument::OnInicializa();
        CQHControleEmissaoCupomFiscal& motor = *GetControleEmissaoECF();
        const CQHZVVelmoAppInfo& info = *CQHZVVelmoPrograma::AtualVelmo()->GetAppInfo();
        if (!m_tela) m_tela = std::make_unique<CQHTelaEmissaoCupomWx>(motor);
        motor.SetTela(m_tela.get());
        motor.SetBaseLocal(true);
        if (motor.Inicializa(info.m_empresa, info.m_usuario, info.m_sessao) < 0) return;
        motor.SetConectadoEquipamentoECF(true);
        m_pronto = motor.CarregarDadosInicializacao();
    }
    bool GetPodeEmitirCupomFiscal() const override {
        return m_pronto && CQHZVVelmoPrograma::AtualVelmo()->GetAppInfo()->EmpresaAberta();
    }
    bool Pronto() const { return m_pronto; }

private:
    std::unique_ptr<CQHTelaEmissaoCupomWx> m_tela;
    bool m_pronto = false;
};

// The program's one template: its document and the till's view.
class ModeloCaixa : public wxDocTemplate {
public:
    ModeloCaixa(wxDocManager* gerenciador, CQHControleSincronizacao& controle)
        : wxDocTemplate(gerenciador, "Documento", "*.*", "", "", "Documento", "Visao", nullptr,
                        nullptr),
          m_controle(controle) {}
    wxDocument* DoCreateDocument() override { return new DocumentoCaixa(m_controle); }
    wxView* DoCreateView() override { return CriaVisaoCaixa(); }

private:
    CQHControleSincronizacao& m_controle;
};

// Runs the loop as the program's main loop does (the toolkit's events, then
// the idle work when they are done) until nothing is left to do; with ate,
// first until ate() holds (false when it never did).
template <class Ate>
bool Roda(wxEventLoopBase& laco, Ate ate) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ate()) {
        if (std::chrono::steady_clock::now() > limite) return false;
        laco.DispatchTimeout(50);
    }
    for (int i = 0; i < 1000 && laco.Pending(); ++i) laco.Dispatch();
    return true;
}

// A window the codes are scanned into: its frame, the field that takes the
// code, how many items it has taken, and what its items cost so far.
struct Alvo {
    wxFrame* quadro = nullptr;
    wxWindow* campo = nullptr;
    std::function<int()> tomados;
    int itens = 0;
    double cpuMs = 0;         // the process's, the key driver's taken off
    double impressoraMs = 0;  // the printer's, inside cpuMs
    double tecladoMs = 0;
    double paredeMs = 0;
};

// Brings the window to the front with the focus on its field, then scans n
// codes into it one after the other: the digits and Enter through the
// display server, then the loop runs until the item is taken and the focus
// is back on the field. False when the focus or an item was not taken.
bool Escaneia(wxEventLoopBase& laco, wxUIActionSimulator& teclado, Alvo& alvo, int n) {
    alvo.quadro->Raise();
    alvo.campo->SetFocus();
    if (!Roda(laco, [&] { return wxWindow::FindFocus() == alvo.campo; })) {
        std::fprintf(stderr, "no keyboard focus on the code field\n");
        return false;
    }
    const int antesItens = alvo.tomados();
    const double antesImpressora = g_cpuImpressora;
    double teclas = 0;
    const double antes = CpuMs();
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 1; i <= n; ++i) {
        const double antesTeclas = CpuMs();
        teclado.Text("100");
        teclado.Char(WXK_RETURN);
        teclas += CpuMs() - antesTeclas;
        if (!Roda(laco, [&] {
                return alvo.tomados() >= antesItens + i && wxWindow::FindFocus() == alvo.campo;
            })) {
            std::fprintf(stderr, "item %d was not taken (%d taken)\n", alvo.itens + i,
                         alvo.tomados());
            return false;
        }
    }
    alvo.cpuMs += CpuMs() - antes - teclas;
    alvo.paredeMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
            .count();
    alvo.tecladoMs += teclas;
    alvo.impressoraMs += g_cpuImpressora - antesImpressora;
    alvo.itens += n;
    return true;
}

// The toolkit alone (see the top): a bare window of stock controls, with or
// without a stock grid.
class JanelaNua {
public:
    explicit JanelaNua(bool grade) {
        m_alvo.quadro =
            new wxFrame(nullptr, wxID_ANY, "Venda", wxDefaultPosition, wxSize(1000, 700));
        auto* painel = new wxPanel(m_alvo.quadro);
        auto* coluna = new wxBoxSizer(wxVERTICAL);
        auto* linha = new wxBoxSizer(wxHORIZONTAL);
        for (wxTextCtrl*& campo : m_campos) {
            campo = new wxTextCtrl(painel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                   wxTE_PROCESS_ENTER);
            linha->Add(campo, 1, wxALL, 2);
        }
        coluna->Add(linha, 0, wxEXPAND);
        m_subtotal = new wxStaticText(painel, wxID_ANY, "0,00");
        coluna->Add(m_subtotal, 0, wxALL, 4);
        if (grade) {
            m_grade = new wxGrid(painel, wxID_ANY);
            m_grade->CreateGrid(0, 8);
            m_grade->SetRowLabelSize(0);
            m_grade->EnableEditing(false);
            coluna->Add(m_grade, 1, wxEXPAND);
        }
        painel->SetSizer(coluna);
        m_alvo.campo = m_campos[0];
        m_alvo.tomados = [this] { return m_tomados; };
        m_campos[0]->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
            m_campos[1]->SetFocus();
            m_campos[0]->CallAfter([this] { Toma(); });
        });
        m_alvo.quadro->Show();
    }
    ~JanelaNua() { m_alvo.quadro->Destroy(); }
    Alvo& GetAlvo() { return m_alvo; }

private:
    void Toma() {
        ++m_tomados;
        if (m_grade) {
            m_grade->AppendRows(1);
            const int r = m_grade->GetNumberRows() - 1;
            for (int c = 0; c < 8; ++c) m_grade->SetCellValue(r, c, wxString::Format("%d", r));
            m_grade->MakeCellVisible(r, 0);
        }
        m_subtotal->SetLabel(wxString::Format("%d,00", m_tomados));
        m_campos[2]->ChangeValue(wxString::Format("%d", m_tomados));
        m_campos[0]->ChangeValue(wxString());
        m_campos[0]->SetFocus();
    }

    Alvo m_alvo;
    wxTextCtrl* m_campos[6] = {};
    wxStaticText* m_subtotal = nullptr;
    wxGrid* m_grade = nullptr;
    int m_tomados = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const int itens = argc > 1 ? std::atoi(argv[1]) : 200;
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp());
    int argcWx = 1;
    if (!wxEntryStart(argcWx, argv)) return 1;
    wxTheApp->CallOnInit();
    InicializaKit();
    wxEventLoop laco;
    wxEventLoopActivator ativo(&laco);

    // The engine alone: the same items, no window.
    pontosfalha::DefineObservador(&ObservaImpressora);
    double motorMs = 0;
    {
        Caixa caixa;
        caixa.Prepara();
        g_cpuImpressora = 0;
        const double antes = CpuMs();
        for (int i = 0; i < itens; ++i) {
            CQHDadosCupomItem item = caixa.Item();
            if (!caixa.motor->VenderItem(&item, true)) {
                std::fprintf(stderr, "the engine refused item %d\n", i + 1);
                return 1;
            }
        }
        motorMs = (CpuMs() - antes - g_cpuImpressora) / itens;
        caixa.Encerra();
    }

    Caixa caixa;
    caixa.Prepara();
    caixa.VendeAoInformar();
    // The document's engine is the one on the printer.
    caixa.motor.reset();
    // A company open, as after the login.
    CQHZVVelmoPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    programa.GetAppInfo()->SetEmpresaUsuario("EMP01", 1);
    CQHControleSincronizacao controle;
    wxDocManager gerenciador;
    new ModeloCaixa(&gerenciador, controle);
    CQHZVFCMainFrame* quadro =
        CriaMolduraCaixa(&gerenciador, "Venda - Emissor de Cupons Fiscais");
    wxTheApp->SetTopWindow(quadro);
    auto* documento =
        dynamic_cast<DocumentoCaixa*>(gerenciador.CreateDocument(wxString(), wxDOC_NEW));
    if (!documento) return 1;
    quadro->ActivateFrame(SW_SHOWNORMAL_);
    auto* visao = dynamic_cast<CVbCaixaFormView*>(documento->GetFirstView());
    if (!visao || !Roda(laco, [&] { return documento->Pronto(); })) {
        std::fprintf(stderr, "the till's document did not start\n");
        return 1;
    }
    Alvo caixaAlvo;
    caixaAlvo.quadro = quadro;
    caixaAlvo.campo = visao->GetEditCodigo();
    caixaAlvo.tomados = [&] { return documento->GetDadosCupomFiscal()->GetQuantidadeItem(); };
    Roda(laco, [] { return true; });

    // The windows take their items in turns, so that a machine whose speed
    // changes during the run weighs on each of them alike.
    auto nua = std::make_unique<JanelaNua>(false);
    auto nuaGrade = std::make_unique<JanelaNua>(true);
    wxUIActionSimulator teclado;
    constexpr int kRodadas = 4;
    for (int r = 0; r < kRodadas; ++r) {
        const int n = itens * (r + 1) / kRodadas - itens * r / kRodadas;
        for (Alvo* alvo : {&caixaAlvo, &nua->GetAlvo(), &nuaGrade->GetAlvo()})
            if (!Escaneia(laco, teclado, *alvo, n)) return 1;
    }
    const double impressoraMs = caixaAlvo.impressoraMs / itens;
    const double janelaMs = caixaAlvo.cpuMs / itens - impressoraMs;
    const double nuaMs = nua->GetAlvo().cpuMs / itens;
    const double nuaGradeMs = nuaGrade->GetAlvo().cpuMs / itens;
    nua.reset();
    nuaGrade.reset();
    std::printf(
        "%d items scanned at the till's window: CPU %.2f ms an item, the printer's "
        "%.2f ms and the key driver's %.2f ms taken off (wall %.1f ms); the engine "
        "alone %.2f ms an item (%.1fx); goal <= 5 ms: %s\n",
        itens, janelaMs, impressoraMs, caixaAlvo.tecladoMs / itens, caixaAlvo.paredeMs / itens,
        motorMs, janelaMs / motorMs, janelaMs <= 5 ? "met" : "not met");
    std::printf(
        "the toolkit alone, the same keys into a bare window of stock entries in turns with "
        "the till's (the focus to the next entry and back, a label and an entry changed): "
        "%.2f ms an item (the till's window %.2fx); with a stock grid appending and "
        "scrolling to a row of 8 cells: %.2f ms (%.2fx)\n",
        nuaMs, janelaMs / nuaMs, nuaGradeMs, janelaMs / nuaGradeMs);
    // As the frame's close does: the document and its view first.
    gerenciador.Clear(true);
    quadro->Destroy();
    Roda(laco, [] { return true; });
    CQHZVFCPrograma::Define(nullptr);
    caixa.Encerra();
    wxEntryCleanup();
    return 0;
}
