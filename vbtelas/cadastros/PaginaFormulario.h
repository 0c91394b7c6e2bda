#pragma once
// PaginaFormulario: a settings tab page built from a list of controls by
// their ids, laid out in two columns, that copies ValoresControles to and
// from its controls. Clicks on boxes and buttons are handed to the owner,
// which runs the page's logic and shows the values again.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "vbtelas/cadastros/ValoresControles.h"
#include "vbtelas/kit/QHTabDialog.h"

class wxWindow;

class PaginaFormulario : public CQHTabDialog {
public:
    enum class Tipo {
        Marca,     // check box: 0/1
        Marca3,    // three-state check box: 0/1/2
        Opcao,     // one choice of a group the logic keeps exclusive: 0/1
        Numero,    // whole number
        Valor,     // CY with two decimals
        Data,      // dd/mm/yyyy ↔ yyyymmdd
        MesAno,    // mm/yyyy ↔ yyyymm
        Texto,     // text of at most `limite` characters
        Ponteiro,  // record number of a look-up (0 none)
        Rotulo,    // read-only text
        Botao,     // push button
    };
    struct Controle {
        int id;
        Tipo tipo;
        std::string texto;
        int limite = 0;
    };

    PaginaFormulario(CQHTabCtrl* tab, uint32_t idDialogo, std::vector<Controle> controles);

    // Called with the id of a clicked box or button.
    std::function<void(int)> aoClicar;

    void Mostra(const ValoresControles& valores);
    void Le(ValoresControles& valores) const;
    wxWindow* Janela(int id) const;

protected:
    void CriaControles() override;

private:
    std::vector<Controle> m_controles;
    std::map<int, wxWindow*> m_janelas;
};
