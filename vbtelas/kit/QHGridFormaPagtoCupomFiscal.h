#pragma once
// The payment forms of the coupon's first payment
// ("GridFormaPagtoCupomFiscal"), fitted to its window.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridFormaPagtoCupomFiscal : public CQHGridRegistros {
public:
    CQHGridFormaPagtoCupomFiscal(wxWindow* pai, wxWindowID id);

    static const std::vector<ColunaRegistro>& Colunas();
    void SetCupom(CQHDadosCupom* dados) { m_dados = dados; }
    int GetQuantidadeRegistros() const override;
    void OnInitialUpdate() override;
    bool AtualizaLinhas() override;
    // Rows as high as a sixth of the window, their fonts as large as they
    // hold (16 and 14 points at most), columns 8/62/25 %.
    void Ajusta();

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override;
    bool OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) override;

private:
    CQHDadosCupom* m_dados = nullptr;  // not owned
    int m_alturaFontes = -1;           // the row height the fonts were chosen for
};
