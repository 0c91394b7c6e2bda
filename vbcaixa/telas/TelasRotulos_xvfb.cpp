// Every screen the till registers in the screen factory, opened under Xvfb
// over the coupon engine: no label, button, check box or radio button may be
// smaller than its best size once the screen is up (a clipped text).

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/init.h>
#include <wx/timer.h>

#include <any>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "vbcaixa/logica/DocumentoVendaTeste.h"
#include "vbcaixa/telas/RegistraTelasCaixa.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosSaldoLoteEstoque.h"
#include "vbtelas/cadastros/QHConsultaListaDlg.h"
#include "vbtelas/kit/AjusteRotulos.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialog.h"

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
    Inspetor() { wxEvtHandler::AddFilter(this); }
    ~Inspetor() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& evento) override {
        if (evento.GetEventType() != wxEVT_SHOW) return Event_Skip;
        auto* d = dynamic_cast<CQHDialog*>(evento.GetEventObject());
        if (!d || !static_cast<wxShowEvent&>(evento).IsShown() || m_timers.count(d))
            return Event_Skip;
        auto timer = std::make_unique<wxTimer>();
        timer->Bind(wxEVT_TIMER, [this, d](wxTimerEvent&) {
            std::vector<std::string> cortados;
            Cortados(d, cortados);
            for (const auto& c : cortados)
                problemas.push_back("screen " + std::to_string(d->GetIdDialogo()) + ": " + c);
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
    std::vector<std::string> problemas;

private:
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
            case IDD_CONSULTA_CLIENTE: return &clientes;
            case IDD_CONSULTA_USUARIO: return &usuarios;
            case IDD_CONSULTA_PRODUTO_SERVICO: return &produtos;
            case IDD_CONSULTA_FORMA_PAGTO: return &formas;
            case IDD_CONSULTA_CONDICAO_PAGTO: return &condicoes;
            case IDD_CONSULTA_MENSAGEM: return &mensagens;
            case IDD_CONSULTA_FILIAL: return &filiais;
            case IDD_CONSULTA_VENDEDOR: return &vendedores;
            case IDD_CONSULTA_TABELA_PRECO: return &tabelas;
            case IDD_CONSULTA_ECF: return &ecfs;
            case IDD_CONSULTA_EQUIPAMENTO: return &equipamentos;
            case IDD_CONSULTA_MARCA_MODELO: return &marcas;
            case IDD_CONSULTA_LOCAL_ES: return &locais;
            case IDD_CONSULTA_PVDAV: return &pvdavs;
            default: return std::nullopt;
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
    Inspetor inspetor;
    for (uint32_t id : ids) Abre(id);
    for (const auto& p : inspetor.problemas) ADD_FAILURE() << p;
    std::vector<uint32_t> fechados;
    for (uint32_t id : ids)
        if (!inspetor.abertos.count(id)) fechados.push_back(id);
    EXPECT_EQ(fechados, std::vector<uint32_t>{}) << "screens that did not open";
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
