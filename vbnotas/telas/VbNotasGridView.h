#pragma once
// CVbNotasGridView: the list of issued coupons, one row per key of the
// document's list, thirteen columns read on demand. It follows the tree's
// date selection with a new search of that movement period.

#include <string>
#include <vector>

#include "framework/QHZVFCGridViewTempl.h"
#include "vbnotas/logica/RegistroQHDadosCupom.h"

class CVbNotasDoc;

// The column menu's commands: a range of their own, clear of the program's
// commands (32780 upwards would run into "Remover NF" and "Menu Fiscal").
inline constexpr uint32_t kPrimeiroIdColunasNotas = 32800 - 0x8000;

class CVbNotasGridView : public CQHZVFCGridViewTempl<CMyQHDadosCupom, CVbNotasDoc> {
public:
    CVbNotasGridView();
    ~CVbNotasGridView() override;
    static CVbNotasGridView* Atual();

    void OnInitialUpdate() override;
    bool OnClose(bool apagarJanela) override;

    const std::vector<ColunaRegistro>& Colunas() const override;
    bool TextoColuna(const CMyQHDadosCupom& dados, int indice, std::string& texto) const override;

    // The tree's selected node: its text narrows the list's movement dates.
    void OnSelecao(uintptr_t valor1, uintptr_t valor2, CQHZVFCView* remetente) override;
    // The rows after a new search of that node's text.
    void SelecionaPeriodo(const std::string& texto);
};
