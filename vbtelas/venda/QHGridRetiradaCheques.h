#pragma once
// The received cheques of the withdrawal screen ("GridRetiradaCheques"): one
// row per cheque of the owner's list, its first column the owner's mark as
// a picture. Columns are found by title, so moved columns keep their
// content. Both lists are the owner's.

#include <string>
#include <vector>

#include <wx/image.h>

#include "vbnucleo/registros/QHDadosChequeRecebido.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridRetiradaCheques : public CQHGridLista<CQHDadosChequeRecebido> {
public:
    // Values of the mark column: the picture of the strip shown.
    static constexpr const char* kMarcado = "1";
    static constexpr const char* kDesmarcado = "2";
    static constexpr int kLarguraMarca = 6;
    static constexpr int kAlturaMarca = 9;

    CQHGridRetiradaCheques(wxWindow* pai, wxWindowID id);
    ~CQHGridRetiradaCheques() override;

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of column `indice` for a cheque and its mark.
    static std::string Texto(const CQHDadosChequeRecebido& cheque, bool marcado, int indice);
    // The strip of three pictures: 0 unused, 1 marked, 2 not marked; '#'
    // is ink, '.' the window colour.
    static const std::vector<std::string>& DesenhoMarcas();
    static wxImage TiraMarcas();

    void SetMarcas(const std::vector<bool>* marcas) { m_marcas = marcas; }
    void OnInitialUpdate() override;
    bool AtualizaLinhas() override;

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override;

private:
    // The mark column draws pictures wherever it was moved to.
    void AplicaCelulaMarca();

    const std::vector<bool>* m_marcas = nullptr;  // not owned
};
