/*
 * Hands each call from a window to the framework pages inside it. A page is itself a
 * CQHZVFCDialogBase, so unless it overrides the call it passes it on to pages of its own, and the
 * chain ends at a window without pages. The shortcut maps start in the same way, pages before
 * their owner.
 */
#include "framework/QHZVFCDialogBase.h"

#include <wx/window.h>

#include "framework/QHZVFCPrograma.h"
#include "framework/RotinasFormulario.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbtelas/kit/ControleComandoWx.h"
#include "vbtelas/kit/NoFocoWx.h"
#include "vbtelas/kit/QHDialogoBase.h"

void CQHZVFCDialogBase::MostraRegistro(CQHZVFCDados* dados) {
    for (CQHZVFCDialogBase* pagina : PaginasFramework(JanelaDialogo())) pagina->MostraRegistro(dados);
}

long CQHZVFCDialogBase::MostraLista(int quantidade, CQHZVFCDados* const* dados) {
    // Each page overwrites the result: pages answering 4 and then 0 give 0.
    long resultado = 0;
    for (CQHZVFCDialogBase* pagina : PaginasFramework(JanelaDialogo()))
        resultado = pagina->MostraLista(quantidade, dados);
    return resultado;
}

long CQHZVFCDialogBase::ColetaLista(int quantidade, CQHZVFCDados* const* dados) {
    long resultado = 0;
    for (CQHZVFCDialogBase* pagina : PaginasFramework(JanelaDialogo()))
        resultado = pagina->ColetaLista(quantidade, dados);
    return resultado;
}

void CQHZVFCDialogBase::ColetaRegistro(CQHZVFCDados* dados) {
    for (CQHZVFCDialogBase* pagina : PaginasFramework(JanelaDialogo())) pagina->ColetaRegistro(dados);
}

void CQHZVFCDialogBase::LimpaCampos() {
    // MantemControle is virtual, so a derived dialog can keep chosen controls without replacing
    // the clearing itself.
    LimpaControles(JanelaDialogo(), [this](wxWindow* controle) { return MantemControle(controle); });
}

void CQHZVFCDialogBase::InicializaComandos() {
    for (CQHZVFCDialogBase* pagina : PaginasFramework(JanelaDialogo())) pagina->InicializaComandos();
    CQHDialogoBase* kit = DialogoKit();
    if (CQHControleComandosBase* comandos = kit ? kit->GetControleComandos() : nullptr) {
        std::string empresa;
        uint32_t usuario = 0;
        int32_t sessao = 0;
        // Without a current Velmo program the map still starts, with an empty company and 0 for
        // user and session.
        if (CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo()) {
            empresa = programa->GetAppInfo()->m_empresa;
            usuario = programa->GetAppInfo()->m_usuario;
            sessao = programa->GetAppInfo()->m_sessao;
        }
        comandos->Inicializa(empresa, usuario, sessao);
        const long resultado = kit->AssociaComandos(comandos);
        // The report takes the result unsigned, so -1 is passed as 4294967295.
        if (resultado < 0)
            ReportaErroFatal(
                static_cast<uint32_t>(resultado), 389226,
                static_cast<int32_t>(comandos->GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
                "QHZVFCDialog", 334, kCompilacaoFramework);
    }
    // Set even when the window has no kit part or no map: it says that the start ran through, not
    // that a map exists.
    m_comandosProntos = true;
}

void CQHZVFCDialogBase::FinalizaComandos() {
    for (CQHZVFCDialogBase* pagina : PaginasFramework(JanelaDialogo())) pagina->FinalizaComandos();
    m_comandosProntos = false;
}

wxWindow* CQHZVFCDialogBase::GetPrimeiroControle() {
    wxWindow* janela = JanelaDialogo();
    if (!janela) return nullptr;
    return ArvoreFocoWx(janela).PrimeiroControle(janela);
}

std::unique_ptr<ControleDeComando> CQHZVFCDialogBase::ControleComando(int id) {
    wxWindow* janela = JanelaDialogo();
    return janela ? ControleComandoWx(*janela, id) : nullptr;
}
