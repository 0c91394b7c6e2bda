#pragma once
// CPivoDoc: the launcher's document. Carries every command of the menu and
// tool bar (vbpivo/logica/ComandosPivo.h) and enables it from its copy of
// the current user's permissions: programs start through CExecucaoPivo,
// screens open through the kit's factory (an unbuilt one gives the plain
// warning), the printer programming is refused while the till runs.

#include <cstdint>

#include "framework/QHZVVelmoDocument.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"

struct ComandoPivo;
class wxUpdateUIEvent;

class CPivoDoc : public CQHZVVelmoDocument {
public:
    CPivoDoc();

    void OnInicializa() override;
    void OnFinaliza() override;

    const CQHDadosUsuarioPermissao& GetPermissao() const { return m_permissao; }

private:
    void OnComando(wxCommandEvent& evento);
    void OnAtualiza(wxUpdateUIEvent& evento);
    void ExecutaModulo(const char* programa);
    void AbreDialogo(const ComandoPivo& comando);
    void AbreRelatorio(const ComandoPivo& comando);

    CQHDadosUsuarioPermissao m_permissao;
};
