#pragma once
// CVbNotasTabPrincipal: the "Principal" page of the invoice form: branch,
// ECF, COO, issue date and time, salesman, price table and the customer
// with his registration data. On a new invoice branch, price table and
// customer are chosen here and checked into the working coupon; a stored
// coupon in situation 1 without a customer may still get one.

#include <cstdint>

#include "vbnotas/logica/CabecalhoNota.h"
#include "vbnotas/telas/VbNotasTabBase.h"

class CQHEdit;
class CQHEditCliente;
class CQHEditData;
class CQHEditECF;
class CQHEditFilial;
class CQHEditTabelaPreco;
class CQHEditValor;
class CQHEditVendedor;
class wxStaticText;

class CVbNotasTabPrincipal : public CVbNotasTabBase {
public:
    static constexpr uint32_t IDD = 103;

    CVbNotasTabPrincipal(CQHTabCtrl* tab, CVbNotasPastas& pastas);

    void MostraRegistro(CQHZVFCDados* dados) override;
    void ColetaRegistro(CQHZVFCDados* dados) override;
    void LimpaCampos() override;
    void InicializaComandos() override;

    // The header check (467/468 with tab 0 and the focus on the field).
    void ConfereCabecalho();
    void OnKillfocusCabecalho();
    void OnKillfocusCliente();

    CCabecalhoNota& GetLogica() { return m_logica; }

protected:
    void CriaControles() override;

private:
    void MostraCliente(const ClienteTela& cliente);
    CabecalhoDigitado Digitado();
    void OnUpdateCampoNota(wxUpdateUIEvent& evento);
    void OnUpdateCliente(wxUpdateUIEvent& evento);

    CCabecalhoNota m_logica;
    CQHEditFilial* m_filial = nullptr;
    CQHEditECF* m_ecf = nullptr;
    CQHEditValor* m_coo = nullptr;
    CQHEditData* m_data = nullptr;
    CQHEdit* m_hora = nullptr;
    CQHEditVendedor* m_vendedor = nullptr;
    CQHEditTabelaPreco* m_tabela = nullptr;
    CQHEditCliente* m_cliente = nullptr;
    CQHEdit* m_nome = nullptr;
    wxStaticText* m_rotuloDocumento = nullptr;
    CQHEdit* m_cpfCnpj = nullptr;
    CQHEdit* m_endereco = nullptr;
    CQHEditValor* m_numero = nullptr;
    CQHEdit* m_complemento = nullptr;
    CQHEdit* m_bairro = nullptr;
    CQHEdit* m_municipio = nullptr;
    CQHEdit* m_uf = nullptr;
};
