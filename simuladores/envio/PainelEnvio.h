#pragma once
// The one window of the export programs: the layouts of the program's kind,
// the field grid of the chosen one with its four moves and the size-column
// toggle, "Gravar" (the fields in the grid's order stored with the layout)
// and "Gerar" (the export dialog over the chosen layout). Every handler
// reports a failure and keeps the window open.

#include <wx/panel.h>

#include <cstdint>
#include <string>

#include "simuladores/envio/LogicaEnvio.h"
#include "vbnucleo/regras/QHTrataDadosExportacao.h"

class CQHGridCamposExportacaoBase;
class wxCheckBox;
class wxListBox;

class PainelEnvio : public wxPanel {
public:
    // Control ids.
    static constexpr int kIdLista = 1001;
    static constexpr int kIdGrade = 1002;
    static constexpr int kIdSubir = 1003;
    static constexpr int kIdDescer = 1004;
    static constexpr int kIdPrimeiro = 1005;
    static constexpr int kIdUltimo = 1006;
    static constexpr int kIdTamanho = 1007;
    static constexpr int kIdGravar = 1008;
    static constexpr int kIdGerar = 1009;

    // logica: initialised with the company, user and session; borrowed.
    PainelEnvio(wxWindow* pai, LogicaEnvio& logica, bool podeManter);

    // The panel filling the program's frame, which fits it; the layouts read.
    static PainelEnvio* PoeNaMoldura(wxWindow* moldura, LogicaEnvio& logica, bool podeManter);

    // Reads the layouts and shows the first.
    void Carrega();
    // Shows layout `indice` in the grid.
    void Seleciona(int indice);
    void Move(int operacao);
    void MostraTamanho(bool mostrar);
    bool Gravar();
    int Gerar();

    CQHGridCamposExportacaoBase* Grade() { return m_grade; }
    wxListBox* Lista() { return m_lista; }

private:
    // Runs a handler: an exception becomes a warning, the window stays.
    template <class F>
    void Protegido(F&& f);

    // The layout list's least width, and what a row keeps beside its text
    // (GTK's padding and a vertical scroll bar).
    static constexpr int kLarguraLista = 220;
    static constexpr int kFolgaLinha = 32;

    LogicaEnvio& m_logica;
    bool m_podeManter;
    CQHTrataDadosExportacao m_trata;
    wxListBox* m_lista = nullptr;
    CQHGridCamposExportacaoBase* m_grade = nullptr;
    wxCheckBox* m_tamanho = nullptr;
};
