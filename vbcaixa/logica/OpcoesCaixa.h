#pragma once
// COpcoesCaixa: the till's options. Each is read from the company's master
// record unless the branch's master record asks for its own coupon
// parameters (CupomFiscalParametrosDiferenciados); then the branch's field of
// the same name counts. A missing master record answers false; a missing
// branch record takes the master's value. Records are borrowed (null: missing).

class CQHDadosMestre;
class CQHDadosMestreFilial;

class COpcoesCaixa {
public:
    COpcoesCaixa(const CQHDadosMestre* mestre, const CQHDadosMestreFilial* filial)
        : m_mestre(mestre), m_filial(filial) {}

    // The unit discount may be typed on the sale screen.
    bool GetPodeConcederDescUnitarioTelaPrincipal() const;
    // The item is sold as soon as the code field is left.
    bool EfetuarVendaAoInformarCodigo() const;
    // After each item the focus goes to the quantity field.
    bool GetHabilitarFocoQuantidade() const;
    // Stock location and batch asked for each product; false without the
    // branch record.
    bool UtilizarLocalLote() const;
    // Services may be sold: the branch record's flag only.
    bool GetPermissaoVendaServicos() const;

private:
    bool Diferenciados() const;

    const CQHDadosMestre* m_mestre;
    const CQHDadosMestreFilial* m_filial;
};
