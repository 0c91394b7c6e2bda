#pragma once
// The due dates of one payment's instalments ("GridVencimentoCupomFiscal"),
// on the cheque receipt dialog: the entry alone, or every instalment but the
// entry. The owner sets the payment and the mode before AtualizaLinhas.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridVencimentoCupomFiscal : public CQHGridRegistros {
public:
    CQHGridVencimentoCupomFiscal(wxWindow* pai, wxWindowID id);

    static const std::vector<ColunaRegistro>& Colunas();
    // The instalment index of each row.
    static std::vector<int> Indices(const CQHDadosCupom& cupom, int indicePagamento,
                                    bool somenteEntrada);
    static bool Texto(const CQHDadosCupom& cupom, int indicePagamento,
                      const std::vector<int>& indices, long registro, int indice,
                      std::string& texto);

    void SetCupom(CQHDadosCupom* dados) { m_dados = dados; }
    void SetIndicePagamento(int indice) { m_indicePagamento = indice; }
    void SetSomenteEntrada(bool somente) { m_somenteEntrada = somente; }
    const std::vector<int>& GetListaIndices() const { return m_indices; }
    int GetQuantidadeRegistros() const override { return static_cast<int>(m_indices.size()); }
    void OnInitialUpdate() override;
    bool AtualizaLinhas() override;
    // Rows a sixth of the window high, the column 85 % of its width.
    void AjustaColunas();

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override;

private:
    CQHDadosCupom* m_dados = nullptr;  // not owned
    int m_indicePagamento = 0;
    bool m_somenteEntrada = false;
    std::vector<int> m_indices;
};
