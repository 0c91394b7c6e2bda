// Every screen the till registers in the screen factory, opened under Xvfb
// over the coupon engine: no label, button, check box or radio button may be
// smaller than its best size once the screen is up (a clipped text), and
// each screen the till shows fits the till's 800x600 screen whole.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/eventfilter.h>
#include <wx/init.h>
#include <wx/timer.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test/support/ConferenciaTelaTeste.h"
#include "vbcaixa/logica/DocumentoVendaTeste.h"
#include "vbcaixa/telas/RegistraTelasCaixa.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosSaldoLoteEstoque.h"
#include "vbtelas/cadastros/QHConsultaListaDlg.h"
#include "vbtelas/kit/AjusteRotulos.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHAboutBoxDlg.h"
#include "vbtelas/kit/QHDialog.h"
#include "vbtelas/kit/QHSuporteDlg.h"
#include "vbtelas/menufiscal/TelasMenuFiscal.h"
#include "vbtelas/venda/QHInformarPesoDlg.h"
#include "vbtelas/venda/QHLeituraChequeDlg.h"
#include "vbtelas/venda/QHMensagemBalancaDlg.h"
#include "vbtelas/venda/QHMensagemCupomFiscalDlg.h"
#include "vbtelas/venda/QHPagamentoRVMDlg.h"
#include "vbtelas/venda/QHParcelaCupomDlg.h"
#include "vbtelas/venda/QHParcelaRVMDlg.h"
#include "vbtelas/venda/QHSolicitacaoAutorizacaoDlg.h"

namespace {

// The labelled controls of a window, pages included, that show less than
// their text; one line each.
void Cortados(wxWindow* janela, std::vector<std::string>& saida) {
    for (wxWindow* filho : janela->GetChildren()) {
        if (filho->IsTopLevel()) continue;
        if (!EhControleRotulado(filho)) {
            Cortados(filho, saida);
            continue;
        }
        filho->InvalidateBestSize();
        const wxSize melhor = filho->GetBestSize();
        const wxSize tamanho = filho->GetSize();
        if (melhor.x <= tamanho.x && melhor.y <= tamanho.y) continue;
        std::ostringstream s;
        s << "control " << filho->GetId() << " '" << TextoDeWx(filho->GetLabel()) << "' is "
          << tamanho.x << "x" << tamanho.y << ", needs " << melhor.x << "x" << melhor.y;
        saida.push_back(s.str());
    }
}

// Each kit dialog that shows is looked at once it is on the screen, then
// closed.
class Inspetor : public wxEventFilter {
public:
    using Exame = std::function<void(CQHDialog&)>;

    explicit Inspetor(Exame exame) : m_exame(std::move(exame)) { wxEvtHandler::AddFilter(this); }
    ~Inspetor() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& evento) override {
        if (evento.GetEventType() != wxEVT_SHOW) return Event_Skip;
        auto* d = dynamic_cast<CQHDialog*>(evento.GetEventObject());
        if (!d || !static_cast<wxShowEvent&>(evento).IsShown() || m_timers.count(d))
            return Event_Skip;
        auto timer = std::make_unique<wxTimer>();
        timer->Bind(wxEVT_TIMER, [this, d](wxTimerEvent&) {
            m_exame(*d);
            abertos.insert(d->GetIdDialogo());
            // The next screen may live at the same address: this one is done.
            m_feitos.push_back(std::move(m_timers[d]));
            m_timers.erase(d);
            // Closed as Esc closes it, so that it leaves the engine as it found it.
            wxCommandEvent cancela(wxEVT_BUTTON, IDCANCEL);
            cancela.SetEventObject(d);
            d->ProcessWindowEvent(cancela);
            if (d->IsModal()) d->EndModal(IDCANCEL);
        });
        // Time for the window to reach the display, where GTK sizes text.
        timer->StartOnce(150);
        m_timers[d] = std::move(timer);
        return Event_Skip;
    }

    std::set<uint32_t> abertos;

private:
    Exame m_exame;
    std::map<CQHDialog*, std::unique_ptr<wxTimer>> m_timers;
    std::vector<std::unique_ptr<wxTimer>> m_feitos;
};

class TelasRotulosXvfb : public DocumentoVendaTeste {
protected:
    void TearDown() override {
        for (uint32_t id : CFabricaTelas::Registrados()) CFabricaTelas::Registra(id, {});
        DocumentoVendaTeste::TearDown();
    }

    // A look-up opens over the (empty) list its edit hands in.
    std::optional<std::any> ListaDaConsulta(uint32_t id) {
        switch (id) {
            case IDD_CONSULTA_CLIENTE:
                return &clientes;
            case IDD_CONSULTA_USUARIO:
                return &usuarios;
            case IDD_CONSULTA_PRODUTO_SERVICO:
                return &produtos;
            case IDD_CONSULTA_FORMA_PAGTO:
                return &formas;
            case IDD_CONSULTA_CONDICAO_PAGTO:
                return &condicoes;
            case IDD_CONSULTA_MENSAGEM:
                return &mensagens;
            case IDD_CONSULTA_FILIAL:
                return &filiais;
            case IDD_CONSULTA_VENDEDOR:
                return &vendedores;
            case IDD_CONSULTA_TABELA_PRECO:
                return &tabelas;
            case IDD_CONSULTA_ECF:
                return &ecfs;
            case IDD_CONSULTA_EQUIPAMENTO:
                return &equipamentos;
            case IDD_CONSULTA_MARCA_MODELO:
                return &marcas;
            case IDD_CONSULTA_LOCAL_ES:
                return &locais;
            case IDD_CONSULTA_PVDAV:
                return &pvdavs;
            default:
                return std::nullopt;
        }
    }

    // Through the running activity's engine, as the sale opens them, or as
    // a look-up edit opens its dialog.
    void Abre(uint32_t id) {
        if (auto lista = ListaDaConsulta(id)) {
            ConsultaTela consulta;
            consulta.lista = *lista;
            ContextoTela c;
            c.empresa = motor->GetEmpresa();
            c.usuario = motor->GetUsuario();
            c.sessao = motor->GetNumeroSessao();
            c.conexoes = motor->GetConexoes();
            c.consulta = &consulta;
            CFabricaTelas::Abre(id, c);
            return;
        }
        if (id == kIdRecebimentoCheque) {
            // The cheque receipt opens for the cheque entry being paid.
            CQHDadosCupomFormaPagamento forma;
            CQHControleEmissaoCupomFiscal::AbreRecebimentoChequeFabrica(*motor, forma);
            return;
        }
        motor->AbreTelaMotor(id);
    }

    // As the sale screen opens the fiscal menu: over the printer the engine
    // holds open.
    void AbreMenuFiscal(uint32_t id) {
        ContextoTela c;
        c.empresa = motor->GetEmpresa();
        c.usuario = motor->GetUsuario();
        c.sessao = motor->GetNumeroSessao();
        c.conexoes = motor->GetConexoes();
        c.acessoECF = motor->GetAcessoECF();
        CFabricaTelas::Abre(id, c);
    }

    // The manual sale's payment, over the running engine.
    std::unique_ptr<CQHDialogEx> PagamentoRVM() {
        auto d = std::make_unique<CQHPagamentoRVMDlg>();
        d->SetControleEmissaoCupomFiscal(motor.get());
        return d;
    }

    static constexpr uint32_t kIdRecebimentoCheque = 12135;

    T_Lista<CQHConsultaClienteDlg::Registro> clientes;
    T_Lista<CQHConsultaUsuarioDlg::Registro> usuarios;
    T_Lista<uint32_t> produtos;
    T_Lista<CQHConsultaFormaPagtoDlg::Registro> formas;
    T_Lista<CQHConsultaCondicaoPagtoDlg::Registro> condicoes;
    T_Lista<CQHConsultaMensagemDlg::Registro> mensagens;
    T_Lista<CQHConsultaFilialDlg::Registro> filiais;
    T_Lista<CQHConsultaVendedorDlg::Registro> vendedores;
    T_Lista<CQHConsultaTabelaPrecoDlg::Registro> tabelas;
    T_Lista<CQHConsultaECFDlg::Registro> ecfs;
    T_Lista<CQHConsultaEquipamentoDlg::Registro> equipamentos;
    T_Lista<CQHConsultaMarcaModeloDlg::Registro> marcas;
    T_Lista<CQHDadosSaldoLoteEstoque> locais;
    T_Lista<CQHDadosPVDAV> pvdavs;
};

TEST_F(TelasRotulosXvfb, EveryRegisteredScreenShowsItsLabelsWhole) {
    RegistraTelasCaixa();
    const std::vector<uint32_t> ids = CFabricaTelas::Registrados();
    ASSERT_FALSE(ids.empty());
    std::vector<std::string> problemas;
    Inspetor inspetor([&problemas](CQHDialog& d) {
        std::vector<std::string> cortados;
        Cortados(&d, cortados);
        for (const auto& c : cortados)
            problemas.push_back("screen " + std::to_string(d.GetIdDialogo()) + ": " + c);
    });
    for (uint32_t id : ids) Abre(id);
    for (const auto& p : problemas) ADD_FAILURE() << p;
    std::vector<uint32_t> fechados;
    for (uint32_t id : ids)
        if (!inspetor.abertos.count(id)) fechados.push_back(id);
    EXPECT_EQ(fechados, std::vector<uint32_t>{}) << "screens that did not open";
}

// The books of janela and of its children.
void Livros(wxWindow* janela, std::vector<wxBookCtrlBase*>& saida) {
    for (wxWindow* filho : janela->GetChildren()) {
        if (filho->IsTopLevel()) continue;
        if (auto* livro = dynamic_cast<wxBookCtrlBase*>(filho)) saida.push_back(livro);
        Livros(filho, saida);
    }
}

// The faults of a screen at the till's size, each page of its books in turn.
std::string MedeNoCaixa(wxWindow* janela, const std::string& nome) {
    std::string faltas = ConfereTela(janela, kTelaCaixa, nome);
    std::vector<wxBookCtrlBase*> livros;
    Livros(janela, livros);
    for (std::size_t l = 0; l < livros.size(); ++l) {
        const int atual = livros[l]->GetSelection();
        for (std::size_t p = 0; p < livros[l]->GetPageCount(); ++p) {
            if (static_cast<int>(p) == atual) continue;
            livros[l]->SetSelection(p);
            faltas += ConfereTela(janela, kTelaCaixa,
                                  nome + "_" + std::to_string(l) + "_" + std::to_string(p));
        }
        if (atual != wxNOT_FOUND) livros[l]->SetSelection(static_cast<std::size_t>(atual));
    }
    return faltas;
}

// Every screen the till shows, as it opens them: the sale's dialogs, the
// look-ups of its edits, the fiscal menu's dialogs and reports.
constexpr uint32_t kTelasCaixa[] = {
    // Look-ups of the sale's edits.
    12104,  // branch
    12105,  // salesperson
    12106,  // customer
    12107,  // price table
    12108,  // product or service
    12112,  // payment form
    12113,  // payment condition
    12129,  // message
    12132,  // fiscal printer
    12139,  // PV/DAV
    12174,  // make and model
    12175,  // equipment
    12201,  // stock location
    12207,  // user
    // The sale's dialogs.
    12123,  // control panel
    12124,  // sale parameters
    12125,  // customer data
    12133,  // payments
    12135,  // cheque receipt
    12136,  // coupon finalisation
    12141,  // coupon cancellation
    12142,  // item cancellation
    12144,  // cash supply
    12145,  // printer information
    12148,  // cash withdrawal
    12150,  // local base update
    12153,  // cheque withdrawal
    12162,  // administrative panel
    12164,  // item discount
    12177,  // card manager's administrative functions
    12178,  // PV/DAV emission
    12179,  // pending synchronisations
    12210,  // manual invoice data
    12212,  // user's branches
    // The fiscal menu and what it opens.
    12118,  // fiscal menu
    12119,  // fiscal memory reading
    12137,  // MFD reading
    12149,  // stock balance
    12152,  // totalisers
    12154,  // payment form programming
    12155,  // tax rate programming
    12156,  // payment means report
    12157,  // DAVs issued report
    12160,  // sales by period
    12171,  // Ato COTEPE 35/05 file
    12176,  // SPED fiscal file
    12193,  // Sintegra file
    11168,  // SEF II file
    12197,  // PAF registers
    12204,  // peripherals export
    12205,  // coupons export
    12209,  // Ato COTEPE 17/04 report
    12211,  // financial position
};

TEST_F(TelasRotulosXvfb, EveryScreenOfTheTillFitsTheTillsScreen) {
    // The fiscal files' dialogs show the till's branch by its code.
    CQHDadosFilial filial;
    filial.SetPonteiroFilial(kFilial);
    filial.SetCodigo("001");
    filial.SetRazaoSocial("Matriz");
    dados.DefineRegistro(kFilial, filial);
    dados.DefineRegistroCodigo("001", filial);
    RegistraTelasCaixa();
    const std::vector<uint32_t> venda = CFabricaTelas::Registrados();
    RegistraTelasMenuFiscal();
    const std::set<uint32_t> doVenda(venda.begin(), venda.end());
    std::map<uint32_t, std::string> faltas;
    Inspetor inspetor([&faltas](CQHDialog& d) {
        const uint32_t id = d.GetIdDialogo();
        faltas[id] += MedeNoCaixa(&d, "caixa_" + std::to_string(id));
    });
    for (uint32_t id : kTelasCaixa) {
        try {
            if (doVenda.count(id))
                Abre(id);
            else
                AbreMenuFiscal(id);
        } catch (const std::exception& e) {
            // The presenter fake ends a fatal report with an exception.
            ADD_FAILURE() << id << " threw " << e.what();
        } catch (...) {
            ADD_FAILURE() << id << " threw";
        }
    }
    // The dialogs the sale's screens open themselves, not through the factory.
    using Fabrica = std::function<std::unique_ptr<CQHDialogEx>()>;
    const std::vector<std::pair<uint32_t, Fabrica>> diretas = {
        {12134, [&] { return std::make_unique<CQHParcelaCupomDlg>(*motor); }},  // instalments
        {12138, [] { return std::make_unique<CQHLeituraChequeDlg>(); }},        // CMC-7 reading
        {12158, [&] { return PagamentoRVM(); }},                              // manual sale payment
        {12159, [&] { return std::make_unique<CQHParcelaRVMDlg>(*motor); }},  // its instalments
        {12163, [] { return std::make_unique<CQHSolicitacaoAutorizacaoDlg>(); }},  // authorisation
        {12202, [] { return std::make_unique<CQHMensagemBalancaDlg>(); }},         // scale message
        {12203, [] { return std::make_unique<CQHInformarPesoDlg>(); }},            // weight entry
        {12186, [] { return std::make_unique<CQHAboutBoxDlg>("Caixa", 0); }},      // About
        {12187, [] { return std::make_unique<CQHSuporteDlg>(); }},  // support, from About
    };
    for (const auto& direta : diretas) {
        const std::unique_ptr<CQHDialogEx> d = direta.second();
        d->SetConexoes(motor->GetConexoes());
        d->InicializaDlgSemDoModal(motor->GetEmpresa(), motor->GetUsuario(),
                                   motor->GetNumeroSessao(), false);
        d->InicializaDlg();
    }
    // The sale's waiting message is modeless: it stays until the sale hides it.
    {
        CQHMensagemCupomFiscalDlg mensagem;
        mensagem.ApresentarMensagem("Aguarde...\nImprimindo o cupom fiscal", nullptr, false);
        for (int i = 0; i < 100 && !inspetor.abertos.count(CQHMensagemCupomFiscalDlg::IDD); ++i)
            AssentaJanela();
        mensagem.Hide();
    }
    std::vector<uint32_t> todas(std::begin(kTelasCaixa), std::end(kTelasCaixa));
    for (const auto& direta : diretas) todas.push_back(direta.first);
    todas.push_back(CQHMensagemCupomFiscalDlg::IDD);
    for (uint32_t id : todas) {
        EXPECT_TRUE(inspetor.abertos.count(id)) << id << " did not open";
        EXPECT_EQ(faltas[id], "") << id;
    }
    // A screen registered later joins the table.
    const std::set<uint32_t> medidas(std::begin(kTelasCaixa), std::end(kTelasCaixa));
    std::string fora;
    for (uint32_t id : CFabricaTelas::Registrados())
        if (!medidas.count(id)) fora += std::to_string(id) + " ";
    EXPECT_EQ(fora, "") << "screens the table leaves out";
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    InicializaKit();
    int r = RUN_ALL_TESTS();
    wxEntryCleanup();
    return r;
}
