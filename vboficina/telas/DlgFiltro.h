#pragma once
// CDlgFiltro of the service-order program: the shared list filter dialog
// with the criteria of the object of the service (product, equipment, make,
// model, serial number, plate, year, renavam), the situation "Substituído"
// and the kinds of object. It edits a copy of the document's filter and
// writes it back only on an accepted OK.

#include "davcomum/telas/DlgFiltro.h"
#include "vboficina/logica/FiltroDAVOS.h"

class wxCheckBox;
class CQHEdit;
class CQHEditEquipamento;
class CQHEditMarcaModelo;
class CQHEditProdutoServico;
class CQHEditValor;

// Its own namespace: the shared dialog it extends has the same name.
namespace oficina {

class CDlgFiltro : public ::CDlgFiltro {
public:
    CDlgFiltro(REG_FILTRO_DAVOS* filtro, CQHBufferDados* conexoes);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    FiltroPVDAV& Comum() override { return m_logica.Edicao().comum; }
    int32_t Confirma() override { return m_logica.Confirma(); }
    void Limpa() override { m_logica.Limpa(); }
    bool TemFiltro() const override { return m_temFiltro; }
    void MostraCriterios() override;
    void ColetaCriterios() override;

private:
    int CriaObjeto(int y);
    int CriaTipos(int y);

    LogicaFiltroDAVOS m_logica;
    bool m_temFiltro;
    CQHEditProdutoServico* m_produto = nullptr;
    CQHEditEquipamento* m_equipamento = nullptr;
    CQHEditMarcaModelo* m_marca = nullptr;
    CQHEditMarcaModelo* m_modelo = nullptr;
    CQHEdit* m_serie = nullptr;
    CQHEdit* m_placa = nullptr;
    CQHEditValor* m_ano = nullptr;
    CQHEditValor* m_renavam = nullptr;
    wxCheckBox* m_tipos[3] = {};
};

}  // namespace oficina
