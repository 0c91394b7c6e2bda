// The till's window: CPU per scanned item. Under a virtual display (run it
// through test/support/xvfb.sh), the till's frame and sale screen over the
// coupon engine on the software printer; a scanner's keys (the code's digits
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
// Reference in the same run: the engine alone selling the same number of
// items into a coupon (no window), per item, the printer's time taken off.
//
// Run by hand, on a display of its own: test/support/xvfb.sh -s
// "-screen 0 1024x768x24" build-rel/bench/bench_caixa_tela [items, default 200]. Goal: at most
// 5 ms of CPU per item at the window.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/docview.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/uiaction.h>

#include "framework/QHZVFCMainFrame.h"
#include "plataforma/PontosFalha.h"
#include "framework/QHZVFCPrograma.h"
#include "vbcaixa/logica/DocumentoVendaTeste.h"
#include "vbcaixa/telas/JanelasCaixa.h"
#include "vbcaixa/telas/VbCaixaFormView.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEditProdutoServico.h"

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

// The fixture of the sale screen's tests, reached from outside a test.
class Caixa : public DocumentoVendaTeste {
public:
    void Prepara() { SetUp(); }
    void Encerra() { TearDown(); }
    void TestBody() override {}
    using DocumentoVendaTeste::Cupom;
    using DocumentoVendaTeste::Item;
    using DocumentoVendaTeste::documento;
    using DocumentoVendaTeste::motor;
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
    caixa.documento.venderAoInformar = true;
    // A company open, as after the login.
    CQHZVVelmoPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    programa.GetAppInfo()->SetEmpresaUsuario("EMP01", 1);
    wxDocManager gerenciador;
    wxFrame* quadro = CriaMolduraCaixa(&gerenciador, "Venda - Emissor de Cupons Fiscais");
    auto visao = std::make_unique<CVbCaixaFormView>();
    visao->SetDocumentoVenda(&caixa.documento);
    if (!visao->CriaJanela(quadro)) return 1;
    quadro->Show();
    visao->OnInicializa();
    quadro->Raise();
    CQHEditProdutoServico* codigo = visao->GetEditCodigo();
    Roda(laco, [] { return true; });
    codigo->SetFocus();
    if (!Roda(laco, [&] { return wxWindow::FindFocus() == codigo; })) {
        std::fprintf(stderr, "no keyboard focus on the code field\n");
        return 1;
    }

    wxUIActionSimulator teclado;
    g_cpuImpressora = 0;
    double cpuTeclado = 0;
    const double antes = CpuMs();
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < itens; ++i) {
        const int esperados = caixa.Cupom().GetQuantidadeItem() + 1;
        const double antesTeclas = CpuMs();
        teclado.Text("100");
        teclado.Char(WXK_RETURN);
        cpuTeclado += CpuMs() - antesTeclas;
        if (!Roda(laco, [&] {
                return caixa.Cupom().GetQuantidadeItem() >= esperados &&
                       wxWindow::FindFocus() == codigo;
            })) {
            std::fprintf(stderr, "item %d was not sold (%d on the coupon)\n", i + 1,
                         caixa.Cupom().GetQuantidadeItem());
            return 1;
        }
    }
    const double impressoraMs = g_cpuImpressora / itens;
    const double tecladoMs = cpuTeclado / itens;
    const double janelaMs = (CpuMs() - antes) / itens - impressoraMs - tecladoMs;
    const double paredeMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
            .count() /
        itens;
    std::printf(
        "%d items scanned at the till's window: CPU %.2f ms an item, the printer's "
        "%.2f ms and the key driver's %.2f ms taken off (wall %.1f ms); the engine "
        "alone %.2f ms an item (%.1fx); goal <= 5 ms: %s\n",
        itens, janelaMs, impressoraMs, tecladoMs, paredeMs, motorMs, janelaMs / motorMs,
        janelaMs <= 5 ? "met" : "not met");
    visao.reset();
    quadro->Destroy();
    Roda(laco, [] { return true; });
    CQHZVFCPrograma::Define(nullptr);
    caixa.Encerra();
    wxEntryCleanup();
    return 0;
}
