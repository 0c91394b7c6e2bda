#pragma once
// The report program's window: the report as text in a scrollable view,
// "Imprimir" writing it as a PDF beside the report file (and opening the
// desktop's viewer, or saying where the file is when none opens),
// "Salvar" writing it as a text file where the user chooses.

#include <wx/frame.h>

#include <string>

#include "simuladores/listagens/Listagem.h"

class wxTextCtrl;

class CJanelaListagem : public wxFrame {
public:
    CJanelaListagem(const listagens::Listagem& listagem, const std::string& caminhoRelatorio);

    // The text the view shows (UTF-8).
    std::string TextoMostrado() const;
    // Writes the PDF; its path, empty when it could not be written (the
    // box said why). abreVisualizador false only for tests.
    std::string Imprime(bool abreVisualizador = true);
    // Writes the text file; false when it could not (the box said why).
    bool Salva(const std::string& caminho);

private:
    void OnImprimir();
    void OnSalvar();
    void OnTecla(wxKeyEvent& evento);

    listagens::Listagem m_listagem;
    std::string m_caminhoRelatorio;
    wxTextCtrl* m_texto = nullptr;
};
