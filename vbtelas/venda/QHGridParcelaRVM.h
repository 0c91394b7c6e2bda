#pragma once
// The instalments of the manual-sale payment ("GridParcelaRVM"): those of
// the coupon's first payment, as the coupon's own instalment grid shows them.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridParcelaRVM : public CQHGridRegistros {
public:
    CQHGridParcelaRVM(wxWindow* pai, wxWindowID id);

    static const std::vector<ColunaRegistro>& Colunas();
    static bool Texto(const CQHDadosCupom& cupom, long registro, int indice, std::string& texto);
    static int Quantidade(const CQHDadosCupom* cupom);

    void SetCupom(CQHDadosCupom* dados) { m_dados = dados; }
    int GetQuantidadeRegistros() const override { return Quantidade(m_dados); }

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        return Texto(*m_dados, registro, indice, texto);
    }

private:
    CQHDadosCupom* m_dados = nullptr;  // not owned
};
