#pragma once
// PaginaFormulario: a settings tab page built from a list of controls by
// their ids, laid out in two columns, with the kit's edits (value, date,
// look-ups), three-state boxes, radio groups and drop-down lists, that
// copies ValoresControles to and from its controls. Clicks on boxes, radios
// and buttons are handed to the owner, which runs the page's logic and
// shows the values again.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "vbtelas/cadastros/ValoresControles.h"
#include "vbtelas/kit/QHTabDialog.h"

class CQHBufferDados;
class wxSizer;
class wxWindow;

class PaginaFormulario : public CQHTabDialog {
public:
    enum class Tipo {
        Marca,   // check box: 0/1
        Marca3,  // three-state check box: 0/1/2
        Opcao,   // radio button of a group (the first has novoGrupo): 0/1
        Numero,  // whole number of at most `limite` digits
        Valor,   // CY with two decimals, at most 9 integer digits
        Data,    // dd/mm/yyyy ↔ yyyymmdd
        MesAno,  // mm/yyyy ↔ yyyymm
        Texto,   // text of at most `limite` characters
        // Look-ups: the record pointer (0 none), the description beside.
        TabelaProduto,
        TabelaServico,
        CondicaoPagto,
        FormaPagto,
        Mensagem,
        Usuario,
        Escolha,  // drop-down list: the chosen item's number, kSemEscolha for none
        Rotulo,   // read-only text
        Botao,    // push button
    };
    static constexpr int64_t kSemEscolha = -1;
    struct Controle {
        int id;
        Tipo tipo;
        std::string texto;
        int limite = 0;
        bool novoGrupo = false;
        std::vector<std::pair<int64_t, std::string>> itens = {};  // of an Escolha
        // On the previous control's row: that one in the label column, this
        // one beside it (a box and the label that goes with it).
        bool aoLado = false;
    };

    PaginaFormulario(CQHTabCtrl* tab, uint32_t idDialogo, std::vector<Controle> controles);

    // Called with the id of a clicked box or button.
    std::function<void(int)> aoClicar;

    // The look-ups read through the dialog's session and connection.
    void LigaConsultas(const std::string& empresa, uint32_t usuario, int32_t sessao,
                       CQHBufferDados* conexoes);

    void Mostra(const ValoresControles& valores);
    void Le(ValoresControles& valores) const;
    wxWindow* Janela(int id) const;

protected:
    void CriaControles() override;

private:
    // The control of c; a look-up comes in a row with its description.
    wxWindow* CriaControle(const Controle& c, wxSizer*& linha);

    std::vector<Controle> m_controles;
    std::map<int, wxWindow*> m_janelas;
};
