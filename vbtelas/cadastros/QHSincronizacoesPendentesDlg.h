#pragma once
// The pending synchronisations dialog (12179): six read-only pages of what
// the till has not yet sent to the server, read once when it opens with the
// synchronisation controller's own filters. It sends and changes nothing.

#include "vbtelas/cadastros/ModeloSincronizacoesPendentes.h"
#include "vbtelas/cadastros/QHTabPendentesDlg.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"

class CQHSincronizacoesPendentesDlg : public CQHDialogEx {
public:
    explicit CQHSincronizacoesPendentesDlg(wxWindow* pai = nullptr);
    ~CQHSincronizacoesPendentesDlg() override;

    CQHTabCtrl* GetTabCtrl() const { return m_tab; }
    const ModeloSincronizacoesPendentes& GetModelo() const { return m_modelo; }
    CQHTabCuponsFiscaisPendentesDlg* GetPaginaCupons() const { return m_cupons; }
    CQHTabMovtCaixaPendentesDlg* GetPaginaMovimentos() const { return m_movimentos; }
    CQHTabTrocaOperadorPendentesDlg* GetPaginaTrocas() const { return m_trocas; }

    static int Executa(const ContextoTela& contexto);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;

private:
    // One per kind, each emptying its list first: the data access's status.
    int32_t GetListaCuponsFiscais(T_Lista<CQHDadosCupom>* lista);
    int32_t GetListaMovimentoCaixa(T_Lista<CQHDadosCupomMovimentoCaixa>* lista);
    int32_t GetListaChequeRetirado(T_Lista<CQHDadosChequeRecebido>* lista);
    int32_t GetListaLogCOO(T_Lista<CQHDadosControleEmissorECF>* lista);
    int32_t GetListaTrocaOperador(T_Lista<CQHDadosTrocaOperador>* lista);
    int32_t GetListaMapaResumo(T_Lista<CQHDadosMapaResumo>* lista);

    ModeloSincronizacoesPendentes m_modelo;
    CQHTabCtrl* m_tab = nullptr;
    // Child windows of the tab control: wx deletes them with the dialog.
    CQHTabCuponsFiscaisPendentesDlg* m_cupons = nullptr;
    CQHTabMovtCaixaPendentesDlg* m_movimentos = nullptr;
    CQHTabChequesRetiradosPendentesDlg* m_cheques = nullptr;
    CQHTabLogCOOPendentesDlg* m_logs = nullptr;
    CQHTabTrocaOperadorPendentesDlg* m_trocas = nullptr;
    CQHTabMapaResumoPendentesDlg* m_mapas = nullptr;
};
