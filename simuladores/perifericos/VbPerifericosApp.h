#pragma once
// VbPerifericos: the least module program that hosts the device settings
// dialogs. Its one window opens the fiscal printer (12117), scale (11167),
// TEF (12146) and non-fiscal printer (12166) settings through the screen
// factory. A user without the right to configure the fiscal printer is told
// so (158) and the program ends.

#include <cstdint>

#include "framework/QHZVFCApp.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"

class CVbPerifericosApp : public CQHZVVelmoApp {
public:
    static constexpr const char* kTitulo = "VbPerifericos";
    // The dialogs of the window's buttons, in order.
    static constexpr uint32_t kTelas[] = {12117, 11167, 12146, 12166};

    CVbPerifericosApp();

    // The window's content in moldura: a button per dialog.
    static wxWindow* CriaPainel(wxWindow* moldura);
    bool OnInit() override;

    // Whether the signed-in user may use the program.
    static bool PodeConfigurar(const CQHDadosUsuarioPermissao& permissao) {
        return permissao.GetPermissao_ConfigurarImpressoraFiscal() != 0;
    }

protected:
    CQHZVFCDocument* CriaDocumento() override;
    wxView* CriaVisao() override;
    CQHZVFCMainFrame* CriaMoldura(wxDocManager* gerenciador) override;
};
