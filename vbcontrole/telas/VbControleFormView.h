#pragma once
// CVbControleFormView: the COO-log panel: start and end dates, "Visualizar",
// the COO-log grid and "Fechar (ESC)". At the company's start it opens this
// machine's printer: on failure the reason is shown and the program closes;
// otherwise the hidden frame is shown.

#include "framework/QHZVVelmoFormView.h"

class CQHEditData;
class CQHGridLogCOO;
class wxButton;

class CVbControleFormView : public CQHZVVelmoFormView {
public:
    static constexpr int kIdGrupo = 1023;
    static constexpr int kIdDataInicial = 1004;
    static constexpr int kIdDataFinal = 1005;
    static constexpr int kIdVisualizar = 1002;
    static constexpr int kIdGrid = 1003;

    void OnInicializa() override;
    // "Visualizar": the search of the two dates into the grid; 179 when it fails.
    void OnClickedBtnVisualizar();

    CQHGridLogCOO* GetGrid() const { return m_grid; }
    CQHEditData* GetDataInicial() const { return m_inicio; }
    CQHEditData* GetDataFinal() const { return m_fim; }

protected:
    void CriaControles(wxWindow* formulario) override;

private:
    CQHEditData* m_inicio = nullptr;  // the windows are owned by the form
    CQHEditData* m_fim = nullptr;
    CQHGridLogCOO* m_grid = nullptr;
};
