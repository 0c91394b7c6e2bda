/*
 * Binds the record-grid pattern to one record's instalments, held by pointer, so count and texts
 * follow that record's present content.
 */
#pragma once
// The instalments of a pre-sale or DAV ("GridParcelaPVDAV").

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridParcelaPVDAV : public CQHGridRegistros {
public:
    CQHGridParcelaPVDAV(wxWindow* pai, wxWindowID id);

    static const std::vector<ColunaRegistro>& Colunas();
    // Stores the pointer only; the record must live as long as the grid reads it.
    void SetPVDAV(CQHDadosPVDAV* dados) { m_dados = dados; }
    int GetQuantidadeRegistros() const override;
    void OnInitialUpdate() override;
    bool AtualizaLinhas() override;

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override;

private:
    CQHDadosPVDAV* m_dados = nullptr;  // not owned
};
