#pragma once
// The local-base update dialog (12150): the operator ticks the groups of
// master data to download again; OK answers them as a group set with the
// groups every download needs (FlagsAtualizacaoBaseLocal.h).

#include <array>
#include <cstdint>

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"

class wxCheckBox;

class CQHAtualizacaoBaseLocalDlg : public CQHDialogEx {
public:
    static constexpr uint32_t IDD = 12150;
    static constexpr int IDC_PRIMEIRA_CAIXA = 13438;  // the eight boxes: 13438..13445
    static constexpr int IDC_TODOS = 13446;

    explicit CQHAtualizacaoBaseLocalDlg(wxWindow* pai = nullptr);
    ~CQHAtualizacaoBaseLocalDlg() override;

    // The groups chosen at OK; 0 before, and after OK with nothing ticked.
    uint32_t GetFlagAtualizacao() const { return m_flagsAtualizacao; }

    // Runs the dialog with the opener's data; on IDOK the groups go to
    // *flags (when given) and to the context's answer (chaveEscolhida).
    static int Executa(const ContextoTela& contexto, uint32_t* flags = nullptr);

protected:
    void CriaControles() override;
    void OnOK() override;

private:
    void OnClickedBtnTodos();

    std::array<wxCheckBox*, 8> m_caixas{};
    uint32_t m_flagsAtualizacao = 0;
};
