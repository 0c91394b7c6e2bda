#pragma once
// CVbResumoDoc: VbResumo's document. Checks what the user may do, keeps the
// list filter (also across runs), finds the keys of the maps the list
// shows, loads maps for the list and the form, saves the edited map, hands
// a stored map to the ERP ("Integrar CN" / "Integrar EF") and opens the
// Menu Fiscal. The registry and every screen share the rules object's data
// connection.

#include <cstdint>

#include "framework/QHZVFCDocumentSemThreadTempl.h"
#include "framework/QHZVVelmoDocument.h"
#include "vbnucleo/regras/QHTrataDadosMapaResumo.h"
#include "vbresumo/logica/FiltroMapaResumo.h"
#include "vbresumo/logica/MyQHDadosMapaResumo.h"
#include "vbresumo/logica/RegistroQHDadosMapaResumo.h"

class wxUpdateUIEvent;

// Menu commands (wx ids of 32774, 32776, 32778, 32780; 1003 and 1004 as they are).
inline constexpr int ID_ALTERAR_CONSULTAR = IdMenuWx(32774);
inline constexpr int ID_FILTRO = IdMenuWx(32776);
inline constexpr int ID_IMPRIMIR = IdMenuWx(32778);
inline constexpr int ID_MENU_FISCAL_RESUMO = IdMenuWx(32780);
inline constexpr int ID_INTEGRAR_CN = 1003;
inline constexpr int ID_INTEGRAR_EF = 1004;
// The summary map's screen code in the shortcut table.
inline constexpr uint32_t kTelaMapaResumo = 4;

using CVbResumoDocBase =
    CQHZVFCDocumentSemThreadTempl<CQHZVVelmoDocument, CRegistroQHDadosMapaResumo,
                                  CMyQHDadosMapaResumo>;

class CVbResumoDoc : public CVbResumoDocBase {
public:
    CVbResumoDoc();
    ~CVbResumoDoc() override;

    // The program's one document (null when none).
    static CVbResumoDoc* Atual();

    void OnInicializa() override;
    void OnFinaliza() override;
    ResultadoGravacao GravaRegistro(CQHZVFCDados& dados) override;
    // Question 185 only for a map the user may edit.
    bool ConfirmaAbandono() override;
    void TrataNotificacao(wxView* visao, int tipo, AvisoFramework* aviso) override;

    // The keys of the filter's maps into the registry; their count.
    int BuscaMapas();
    void LeFiltro();
    void GravaFiltro();
    // Forgets the cached maps and redraws the list.
    void AtualizaLista();

    void OnFiltro();
    void OnIntegrarCN() { Integra(true); }
    void OnIntegrarEF() { Integra(false); }
    bool PodeIntegrarCN() const;
    bool PodeIntegrarEF() const;

    FiltroMapaResumo& GetFiltro() { return m_filtro; }
    CQHTrataDadosMapaResumo& GetRegras() { return m_regras; }
    CQHBufferDados* GetConexoes() { return m_regras.GetConexoes(); }
    CMyQHDadosMapaResumo& GetMapaAtual() { return GetDadosClasse()->m_atual; }
    bool EmpresaAberta() const;
    bool GetPodeConsultar() const { return m_podeConsultar; }
    bool GetPodeManter() const { return m_podeManter; }
    bool GetPodeIntegrar() const { return m_podeIntegrar; }
    // Company open, maintain right and, for a shown map, its Origem 0.
    bool Editavel(const CQHDadosMapaResumo* mapa = nullptr) const;
    // The editable state of the program's document (false without one).
    static bool EditavelAtual(const CQHDadosMapaResumo* mapa = nullptr) {
        return Atual() && Atual()->Editavel(mapa);
    }
    // Turns the confirm-abandon question off (a line selected by the program).
    void SetConfirmaAbandono(bool confirma) { SetEditando(confirma); }

private:
    void Integra(bool contabil);
    void OnComando(wxCommandEvent& evento);
    void OnAtualizaComando(wxUpdateUIEvent& evento);

    FiltroMapaResumo m_filtro;
    CQHTrataDadosMapaResumo m_regras;
    bool m_podeConsultar = false;
    bool m_podeManter = false;
    bool m_podeIntegrar = false;
    bool m_possuiContabil = false;
    bool m_possuiFiscal = false;
};
