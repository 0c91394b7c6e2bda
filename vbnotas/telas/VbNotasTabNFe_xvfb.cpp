// Screen test of the invoice form's NF-e page under Xvfb: a coupon turned
// into a nota fiscal shows the ERP's invoice (number, key, protocol, mode,
// messages) and enables "DANFE..." only while the invoice has its bytes.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/docview.h>

#include <cstdlib>

#include "framework/QHZVFCPrograma.h"
#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/PrincipalWx.h"
#include "vbnotas/telas/MainFrame.h"
#include "vbnotas/telas/QHNTFGridMensagemNFe.h"
#include "vbnotas/telas/VbNotasDoc.h"
#include "vbnotas/telas/VbNotasFormView.h"
#include "vbnotas/telas/VbNotasTabNFe.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHTabCtrl.h"

namespace {

// An invoice with one status message. With comDanfe it also gets a single byte, which is enough
// for the page to count the DANFE as present; nothing here opens it, so it need not be a real PDF.
CQHDadosNotaFiscal Nota(bool comDanfe) {
    CQHDadosNotaFiscal nota;
    nota.SetNumeroNotaFiscal(1002);
    nota.SetChaveNfe("35261211222333000181550010000000011123456788");
    nota.SetProtocoloAutorizacao("135260000000001");
    nota.SetTipoEmissaoNFe(1);
    CQHDadosNotaFiscalMensagemNFe m;
    m.SetDataMensagem(20261215);
    m.SetStatus(3);
    nota.AdicionaMensagemNFe(m);
    if (comDanfe) nota.AdicionaBytesDANFE('%');
    return nota;
}

// "(none)" tells a control that is missing or of another class from one that is merely empty.
std::string Texto(wxWindow* pagina, int id) {
    auto* edit = dynamic_cast<CQHEdit*>(pagina->FindWindow(id));
    return edit ? TextoDeWx(edit->GetValue()) : "(none)";
}

bool Habilitado(wxWindow* pagina, int id) {
    wxWindow* botao = pagina->FindWindow(id);
    if (!botao) return false;
    // Sends the update event now instead of waiting for idle time; without it IsEnabled() would
    // answer with the state before the latest change.
    botao->UpdateWindowUI();
    return botao->IsEnabled();
}

TEST(VbNotasTabNFeXvfb, NotaFiscalShownAndDanfeGreyedWithoutBytes) {
    PastaTemporaria pasta;
    // Must come before the first registry write, so that the entry below lands in the temporary
    // folder. That entry points the messages at the source tree's data.
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                         std::string(VB_SOURCE_DIR) + "/dados");
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste acesso;
    CQHDadosEmpresa empresa;
    empresa.SetPossuiVelmoComercial(1);
    acesso.Dados().DefineRegistro(0u, empresa);
    CQHDadosMestre mestre;
    // First and last month are both December 2026, and the coupon's issue date further down,
    // 20261210, lies inside that period.
    mestre.SetDataVisualizacaoInicial(202612);
    mestre.SetDataVisualizacaoFinal(202612);
    acesso.Dados().DefineRegistro(0u, mestre);

    CQHZVVelmoPrograma programa;
    // The program is registered globally although it is a local object, so it has to be
    // unregistered before the test ends.
    CQHZVFCPrograma::Define(&programa);
    programa.GetAppInfo()->m_empresa = "01";
    programa.GetAppInfo()->m_usuario = 1;
    CQHDadosUsuarioPermissao permissao;
    permissao.SetPermissao_ConsultarCupomEmitido(1);
    programa.GetUsuarioVelmo()->m_permissao = permissao;

    auto* gerenciador = new wxDocManager;
    auto* moldura = new CMainFrame(gerenciador, "Documentos Emitidos");
    wxTheApp->SetTopWindow(moldura);
    auto* documento = new CVbNotasDoc();
    auto* formulario = new CVbNotasFormView();
    formulario->SetDocument(documento);
    ASSERT_TRUE(formulario->OnCreate(documento, 0));
    documento->OnInicializa();
    documento->TrataNotificacao(nullptr, NOTIFICA_INICIALIZA, nullptr);
    // Pages count from 0, so 4 is the fifth page; the cast also proves that the right class sits
    // there.
    auto* pagina = dynamic_cast<CVbNotasTabNFe*>(formulario->GetPastas()->PegaWndPasta(4));
    ASSERT_NE(pagina, nullptr);

    CVbNotasDoc::Dados* holder = documento->GetDadosClasse();
    ASSERT_NE(holder, nullptr);
    // The coupon is turned into a nota fiscal directly in the document's record: situation, issue
    // date and one link to an invoice. The page reads this same record through the current
    // document.
    holder->m_atual.SetSituacao(CQHDadosCupom::kSituacaoNotaFiscal);
    holder->m_atual.SetDataEmissao(20261210);
    CQHDadosCupomNotaFiscal link;
    link.SetChaveCompostaIntegracao(77);
    holder->m_atual.AdicionaNotaFiscal(link);

    acesso.Dados().DefineRegistro(1u, Nota(false));
    formulario->MostraRegistro(holder);
    // The number 1002 is padded with zeros to six digits; emission type 1 is the one expected
    // below as "Normal".
    EXPECT_EQ(Texto(pagina, 1097), "001002");
    EXPECT_EQ(Texto(pagina, 1005), "35261211222333000181550010000000011123456788");
    EXPECT_EQ(Texto(pagina, 1008), "135260000000001");
    EXPECT_EQ(Texto(pagina, 1011), "Normal");
    // The key's field was narrower than its 44 digits: the page lays it out
    // at least as wide as they need.
    {
        auto* chave = dynamic_cast<CQHEdit*>(pagina->FindWindow(1005));
        ASSERT_NE(chave, nullptr);
        const int texto = chave->GetTextExtent(chave->GetValue()).x;
        EXPECT_GE(chave->GetEffectiveMinSize().x, chave->GetSizeFromTextSize(texto).x)
            << "the NF-e key cut";
    }
    EXPECT_EQ(pagina->GetGrade()->GetQuantidadeRegistros(), 1);
    EXPECT_TRUE(Habilitado(pagina, 1078)) << "Atualizar for a nota fiscal";
    EXPECT_FALSE(Habilitado(pagina, 1081)) << "DANFE... without bytes";
    EXPECT_FALSE(Habilitado(pagina, 1097));

    // Puts the invoice with its byte in the same position, 1. The page still holds the one read
    // earlier, so it takes OnAtualizar() to enable the button.
    acesso.Dados().DefineRegistro(1u, Nota(true));
    pagina->OnAtualizar();
    EXPECT_TRUE(Habilitado(pagina, 1081));
    // An issued coupon (no nota fiscal yet) keeps "Atualizar" greyed.
    holder->m_atual.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
    // No refresh in between: the button's rule looks at the coupon itself on each update, so the
    // new situation is enough to grey it.
    EXPECT_FALSE(Habilitado(pagina, 1078));
    EXPECT_TRUE(apresentador.caixas.empty());

    moldura->Destroy();
    delete gerenciador;
    delete documento;
    // The application and the global program pointer still refer to objects of this test; both are
    // reset before programa goes out of scope.
    wxTheApp->SetTopWindow(nullptr);
    CQHZVFCPrograma::Define(nullptr);
    unsetenv("VB_REGISTRY");
}

}  // namespace
