#pragma once
// The payment forms of the manual-sale payment ("GridFormaPagtoRVM"): the
// form entries of the coupon's first payment.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridFormaPagtoRVM : public CQHGridRegistros {
public:
    CQHGridFormaPagtoRVM(wxWindow* pai, wxWindowID id);

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of column `indice` for form entry `registro` (inside the
    // list); the form's name is read through the connections.
    static bool Texto(const CQHDadosCupom& cupom, CQHBufferDados* conexoes, long registro,
                      int indice, std::string& texto);
    static int Quantidade(const CQHDadosCupom* cupom);

    void SetCupom(CQHDadosCupom* dados) { m_dados = dados; }
    int GetQuantidadeRegistros() const override { return Quantidade(m_dados); }

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        return Texto(*m_dados, GetConexoes(), registro, indice, texto);
    }

private:
    CQHDadosCupom* m_dados = nullptr;  // not owned
};
