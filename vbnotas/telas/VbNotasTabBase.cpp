/*
 * Connects the controls of the invoice pages to the document's connection and, for lookup edits
 * and grids, to the running program's company, user and session. With no program those controls
 * get the connection alone. Display-only controls share one update handler that keeps them
 * disabled.
 */
#include "vbnotas/telas/VbNotasTabBase.h"

#include <wx/event.h>

#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVVelmoAppInfo.h"
#include "vbnotas/logica/LogicaNotas.h"
#include "vbnotas/telas/VbNotasDoc.h"
#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/QHEditConsulta.h"
#include "vbtelas/kit/QHGridConsulta.h"

namespace {

const CQHZVVelmoAppInfo* Info() {
    const CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo();
    return programa ? programa->GetAppInfo() : nullptr;
}

}  // namespace

void CVbNotasTabBase::InicializaConsulta(CQHEditConsulta* edit, uint32_t rotulo) {
    edit->SetConexoes(m_pastas.Documento().GetLogica().GetRegras().GetConexoes());
    if (const CQHZVVelmoAppInfo* info = Info())
        edit->Inicializa(info->m_empresa, info->m_usuario, info->m_sessao);
    if (rotulo != 0) edit->SetStatic(rotulo);
}

void CVbNotasTabBase::InicializaGrade(CQHGridConsulta* grade) {
    grade->SetConexoes(m_pastas.Documento().GetLogica().GetRegras().GetConexoes());
    if (const CQHZVVelmoAppInfo* info = Info())
        grade->Inicializa(info->m_empresa, info->m_usuario, info->m_sessao);
}

long CVbNotasTabBase::CarregaAtalhos(CQHControleComandosBase* comandos) {
    // No command map means nothing to load, which counts as success; otherwise the loader's result
    // is passed on.
    if (!comandos) return 0;
    comandos->SetConexoes(m_pastas.Documento().GetLogica().GetRegras().GetConexoes());
    return comandos->CarregaAtalhos();
}

void CVbNotasTabBase::SomenteLeitura(std::initializer_list<int> ids) {
    // One binding for each id, so a control enabled elsewhere is disabled again at its next update
    // event.
    for (int id : ids) Bind(wxEVT_UPDATE_UI, &CVbNotasTabBase::OnUpdateSomenteLeitura, this, id);
}

void CVbNotasTabBase::OnUpdateSomenteLeitura(wxUpdateUIEvent& evento) { evento.Enable(false); }
