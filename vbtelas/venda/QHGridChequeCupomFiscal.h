#pragma once
// The cheques received for one instalment of one payment
// ("GridChequeCupomFiscal"), on the cheque receipt dialog: the cheque form
// entries tied to that instalment.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridChequeCupomFiscal : public CQHGridRegistros {
public:
    CQHGridChequeCupomFiscal(wxWindow* pai, wxWindowID id);

    static const std::vector<ColunaRegistro>& Colunas();
    // The form entry index of each row.
    static std::vector<int> Indices(const CQHDadosCupom& cupom, int indicePagamento,
                                    int indiceParcela);
    static bool Texto(const CQHDadosCupom& cupom, int indicePagamento,
                      const std::vector<int>& indices, long registro, int indice,
                      std::string& texto);

    void SetCupom(CQHDadosCupom* dados) { m_dados = dados; }
    void SetIndicePagamento(int indice) { m_indicePagamento = indice; }
    void SetIndiceParcela(int indice) { m_indiceParcela = indice; }
    const std::vector<int>& GetListaIndices() const { return m_indices; }
    int GetQuantidadeRegistros() const override { return static_cast<int>(m_indices.size()); }
    void OnInitialUpdate() override;
    bool AtualizaLinhas() override;
    // Rows a sixth of the window high, columns 15/30/40 % of its width.
    void AjustaColunas();

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override;

private:
    CQHDadosCupom* m_dados = nullptr;  // not owned
    int m_indicePagamento = 0;
    int m_indiceParcela = 0;
    std::vector<int> m_indices;
};
