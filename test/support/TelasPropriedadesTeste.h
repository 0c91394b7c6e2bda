/*
 * Runs client and server in one process for each test and works the settings dialogs through
 * hand-made wx events. SetUp prepares the demo base, starts the server, routes the facades to it,
 * logs the supervisor in and registers the screens. A test then calls Abre, which queues its steps
 * with Ao before opening the dialog; the steps run inside the modal loop and reach the controls by
 * id through Clica, Digita and the other helpers. LeMestre reads the master record directly,
 * without going through a dialog.
 */
#pragma once
// The settings screens' test fixture: a demo company whose server runs on
// loopback in this process, a supervisor logged in through the facade, the
// launcher's screens registered, and steps that act on the next dialog of
// an id as a user would.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/init.h>
#include <wx/listbox.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/CredenciaisCanalTeste.h"
#include "test/support/EmpresaDemoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/registros/QHDadosInfoSincronizacao.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/remoto/QHAcessoServidor.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbservidor/demo/PreparaDemo.h"
#include "vbservidor/logica/ProgramaServidor.h"
#include "vbtelas/cadastros/LogicaAtalhos.h"
#include "vbtelas/cadastros/LogicaExcecoesFilial.h"
#include "vbtelas/cadastros/LogicaImportarRegistros.h"
#include "vbtelas/cadastros/LogicaMonitoramentoSincronizacao.h"
#include "vbtelas/cadastros/LogicaPropriedades.h"
#include "vbtelas/cadastros/LogicaPropriedadesFilial.h"
#include "vbtelas/cadastros/QHMonitoramentoSincronizacaoDlg.h"
#include "vbtelas/cadastros/QHTreeCaixas.h"
#include "vbtelas/cadastros/TelasPropriedades.h"
#include "vbtelas/kit/AcaoDialogoTeste.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHComboBox.h"
#include "vbtelas/kit/QHDialog.h"
#include "vbtelas/kit/QHEditConsulta.h"
#include "vbtelas/kit/QHGridConsulta.h"
#include "vbtelas/kit/QHTabCtrl.h"

inline void Clica(wxWindow* dlg, int id) {
    wxWindow* botao = dlg->FindWindow(id);
    // A failed ASSERT leaves only this helper; the step that called it goes on with its next line.
    ASSERT_NE(botao, nullptr) << id;
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(botao);
    // Handled at once, not queued: the button's handler has finished when this returns.
    botao->GetEventHandler()->ProcessEvent(e);
}

inline void Digita(wxWindow* dlg, int id, const std::string& texto) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dlg->FindWindow(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->SetFocus();
    // ChangeValue sends no text event, so handlers that listen for typing do not run.
    edit->ChangeValue(TextoParaWx(texto));
}

// A look-up typed into and left, as the user's tab out validates it.
inline void DigitaConsulta(wxWindow* dlg, int id, const std::string& texto) {
    Digita(dlg, id, texto);
    // Looked up again because a failed ASSERT inside Digita does not stop this function.
    auto* edit = dynamic_cast<CQHEditConsulta*>(dlg->FindWindow(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->ValidaValor();
}

inline void Marca(wxWindow* dlg, int id, bool marca = true) {
    auto* caixa = dynamic_cast<wxCheckBox*>(dlg->FindWindow(id));
    ASSERT_NE(caixa, nullptr) << id;
    // SetValue changes the box without an event, so the one a click would send is built below.
    caixa->SetValue(marca);
    wxCommandEvent e(wxEVT_CHECKBOX, id);
    e.SetEventObject(caixa);
    e.SetInt(marca ? 1 : 0);
    caixa->GetEventHandler()->ProcessEvent(e);
}

inline void EscolheLinha(wxWindow* dlg, int id, int linha) {
    auto* lista = dynamic_cast<wxListBox*>(dlg->FindWindow(id));
    ASSERT_NE(lista, nullptr) << id;
    // Rows count from 0 here, and selecting by code sends no event either.
    lista->SetSelection(linha);
    wxCommandEvent e(wxEVT_LISTBOX, id);
    e.SetEventObject(lista);
    e.SetInt(linha);
    lista->GetEventHandler()->ProcessEvent(e);
}

// A row of a kit grid chosen as a click does: the dialog is told.
inline void EscolheLinhaGrade(wxWindow* dlg, int id, int linha) {
    auto* grade = dynamic_cast<CQHGridConsulta*>(dlg->FindWindow(id));
    ASSERT_NE(grade, nullptr) << id;
    // The grid counts its rows from 1: linha 0 selects row 1.
    grade->SelecionaLinha(static_cast<unsigned long>(linha + 1), true);
}

inline CQHDadosInicializa Inicializacao(const std::string& empresa, uint32_t usuario = 0) {
    CQHDadosInicializa dados;
    dados.SetEmpresa(empresa);
    dados.SetUsuario(usuario);
    return dados;
}

class TelasPropriedadesXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the server object is built: finding the variable already there, that object
        // uses this folder and leaves the variable alone, so TearDown has to remove it.
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        ASSERT_TRUE(empresa_demo_teste::Prepara(pasta_));
        const std::string senhas = pasta_.Arquivo("senhas");
        ASSERT_TRUE(gravacao::Grava(senhas, "SUP123\nCX456\nVD789\n", 0600));
        std::string erro;
        ASSERT_TRUE(CPreparaDemo::PreparaBase(std::string(VB_SOURCE_DIR) + "/dados", &erro))
            << erro;
        // Its constructor also writes the port and certificate into the settings folder, so it
        // must come before the first facade that connects.
        servidor_ = std::make_unique<CServidorCanalTeste>(CProgramaServidor::FabricaBackEnd());
        // A till's writes and its download need its printer's credential.
        servidor_->Servidor().DefineCredenciais(std::make_shared<CCredenciaisTeste>());
        ASSERT_TRUE(CPreparaDemo::GravaMestres(senhas, &erro)) << erro;
        // This process's facades reach the server; the server hosted here
        // keeps its own objects' facades.
        CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
            // One factory serves both sides, so the choice is made at each creation. A local
            // facade comes first; then, inside a forwarded call, the facade wraps that call's own
            // object; otherwise it goes to the server.
            if (local) return std::make_unique<CQHAcessoLocal>();
            if (CQHAcessoBase* atual = CQHAcessoEncaminhado::DaChamadaAtual())
                return std::make_unique<CQHAcessoEncaminhado>(*atual);
            return std::make_unique<CQHAcessoServidor>();
        });
        ASSERT_GE(Entra(supervisor_, "SUPERVISOR", "SUP123"), 0);
        RegistraTelasPropriedades();
        filtro_ = std::make_unique<AcaoDialogoTeste<CQHDialog>>();
        ASSERT_EQ(mestre_.Inicializa(CPreparaDemo::kEmpresa, 1, 1), 0);
    }
    // Runs even when an ASSERT stopped SetUp halfway, so a step added here must cope with a
    // fixture only partly built. The supervisor's facade is finished while the server is still up,
    // and the factory is reset only after the server has gone.
    void TearDown() override {
        filtro_.reset();
        for (uint32_t id : {IDD_PROPRIEDADES, IDD_PROPRIEDADES_FILIAL, IDD_IMPORTAR_REGISTROS,
                            IDD_ATALHOS, IDD_MONITORAMENTO_SINCRONIZACAO}) {
            // The registry is reached through static calls and is not part of the fixture, so the
            // entries are emptied here for the next test.
            CFabricaTelas::Registra(id, {});
        }
        supervisor_.Finaliza();
        servidor_.reset();
        CQHAcesso::DefineFabricaBackEnd(nullptr);
        unsetenv("VB_REGISTRY");
    }

    // Initialises the facade twice: first with no company and user 0, just to carry the login,
    // then with the demo company and the user key read from the record after it. A negative login
    // result is returned as it is; otherwise the result is that of the second initialisation.
    static long Entra(CQHBufferDados& fachada, const std::string& apelido,
                      const std::string& senha) {
        fachada.Inicializa(Inicializacao(""), false);
        CQHDadosUsuario usuario;
        usuario.SetApelido(apelido);
        usuario.SetSenha(senha);
        const long r = fachada.FazLogin(Inicializacao(CPreparaDemo::kEmpresa), &usuario);
        if (r < 0) return r;
        return fachada.Inicializa(
            Inicializacao(CPreparaDemo::kEmpresa, usuario.GetPonteiroUsuario()), false);
    }

    // The steps run inside the modal loop of the next dialog of that id; a
    // dialog still open afterwards is ended with 99.
    void Ao(uint32_t dialogo, std::function<void(CQHDialog&)> acao) {
        // The id is captured by value because the test runs later, when this call has already
        // returned.
        filtro_->Ao(std::move(acao),
                    [dialogo](CQHDialog& d) { return d.GetIdDialogo() == dialogo; });
    }
    // The steps are queued before the dialog opens, because opening blocks until it closes.
    // Returns the dialog's result, or -1 when the factory gives none; steps that leave the dialog
    // open therefore yield 99.
    int Abre(uint32_t dialogo, std::function<void(CQHDialog&)> acao) {
        Ao(dialogo, std::move(acao));
        ContextoTela c;
        c.empresa = CPreparaDemo::kEmpresa;
        c.usuario = 1;
        c.sessao = 1;
        c.conexoes = &supervisor_;
        return CFabricaTelas::Abre(dialogo, c).value_or(-1);
    }

    _REG_QH_MESTREPS LeMestre() {
        _REG_QH_MESTREPS m{};
        // EXPECT, since ASSERT cannot be used in a function that returns a value; after a failed
        // read the test goes on with whatever m holds.
        EXPECT_EQ(mestre_.LeMestre(&m), 0);
        CQHDadosMestre::LiberaCopia(m);
        return m;
    }

    // Declared first, so destroyed last: the folder outlasts the members that may use its files.
    PastaTemporaria pasta_;
    std::unique_ptr<CServidorCanalTeste> servidor_;
    CQHBufferDados supervisor_;
    CServidorMestre mestre_;
    ApresentadorFalso apresentador_;
    std::unique_ptr<AcaoDialogoTeste<CQHDialog>> filtro_;
};

// On the shortcut dialog: screen 8 chosen, its first row given Ctrl+Shift+K
// by a key press, changed and applied.
inline void CapturaCtrlShiftKNaTela8(CQHDialog& d) {
    using A = LogicaAtalhos;
    auto* telas = dynamic_cast<CQHComboBox*>(d.FindWindow(A::IDC_TELA));
    ASSERT_NE(telas, nullptr);
    // 8 is the screen's number, not its place in the list; GetItemIndex turns one into the other.
    telas->SetSelection(telas->GetItemIndex(8));
    wxCommandEvent escolha(wxEVT_COMBOBOX, A::IDC_TELA);
    escolha.SetEventObject(telas);
    telas->GetEventHandler()->ProcessEvent(escolha);
    EscolheLinhaGrade(&d, A::IDC_GRADE, 0);
    wxWindow* edit = d.FindWindow(A::IDC_TECLA);
    wxKeyEvent tecla(wxEVT_KEY_DOWN);
    // The modifiers are set in the event itself, so no real key needs to be held down.
    tecla.m_keyCode = 'K';
    tecla.m_controlDown = true;
    tecla.m_shiftDown = true;
    tecla.SetEventObject(edit);
    edit->GetEventHandler()->ProcessEvent(tecla);
    // The key handler must have written this text itself, as nothing here types it into the field.
    EXPECT_EQ(TextoDeWx(static_cast<wxTextCtrl*>(edit)->GetValue()), "Ctrl+Shift+K");
    Clica(&d, A::IDC_ALTERAR);
    Clica(&d, IDOK);
}
