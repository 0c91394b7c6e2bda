#pragma once
// What the three object panels share: a two-column grid of labelled rows,
// and the make and model look-ups with their exchange with the panel's
// values.

class wxFlexGridSizer;
class wxWindow;
class CQHEditMarcaModelo;
struct PainelOS;

wxFlexGridSizer* GradePainel(wxWindow* painel);
// A label and its control as the grid's next row; the control is returned.
template <class T>
T* LinhaPainel(wxWindow* painel, wxFlexGridSizer* grade, const char* rotulo, T* controle);
void AdicionaLinhaPainel(wxWindow* painel, wxFlexGridSizer* grade, const char* rotulo,
                         wxWindow* controle);

template <class T>
T* LinhaPainel(wxWindow* painel, wxFlexGridSizer* grade, const char* rotulo, T* controle) {
    AdicionaLinhaPainel(painel, grade, rotulo, controle);
    return controle;
}

// "Marca:" (make, kind 1) and "Modelo:" (model, kind 2) of a panel.
class MarcaModeloPainel {
public:
    // The make's row, as the grid's next one.
    void CriaMarca(wxWindow* painel, wxFlexGridSizer* grade, int id);
    // The model's row, as the grid's next one.
    void CriaModelo(wxWindow* painel, wxFlexGridSizer* grade, int id);
    void Mostra(const PainelOS& valores);
    void Coleta(PainelOS* valores) const;
    CQHEditMarcaModelo* Marca() const { return m_marca; }
    CQHEditMarcaModelo* Modelo() const { return m_modelo; }

private:
    CQHEditMarcaModelo* m_marca = nullptr;
    CQHEditMarcaModelo* m_modelo = nullptr;
};
