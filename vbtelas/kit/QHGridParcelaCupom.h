#pragma once
// The instalments of the coupon's first payment ("GridParcelaCupom"), in the
// payment dialog, fitted to its window.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridParcelaCupom : public CQHGridRegistros {
public:
    CQHGridParcelaCupom(wxWindow* pai, wxWindowID id);

    static const std::vector<ColunaRegistro>& Colunas();
    void SetCupom(CQHDadosCupom* dados) { m_dados = dados; }
    int GetQuantidadeRegistros() const override;
    void OnInitialUpdate() override;
    bool AtualizaLinhas() override;
    // Rows as high as an eighth of the window, columns 30/30/35 %.
    void Ajusta();

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override;

private:
    CQHDadosCupom* m_dados = nullptr;  // not owned
};
