#pragma once
// The field grids' model of an export layout without a window: the fields
// grouped in sections (a section record followed by one record per field),
// the grid records numbered from 0 over all sections, and the edits and
// moves within a section. Which section takes a field id is the table given
// at construction.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosExportacaoCampo.h"
#include "vbnucleo/registros/T_Lista.h"

class LogicaCamposExportacao {
public:
    // A section of the table: its name and the field ids it takes.
    struct DefinicaoSessao {
        const char* nome;
        uint32_t primeiro;
        uint32_t ultimo;
    };
    // A section with its fields in display order.
    struct CDadosSessao {
        std::string nome;
        std::vector<CQHDadosExportacaoCampo> campos;
    };
    // The moves of MoverLinhaSelecionada.
    enum EOperacaoLinha : int { Subir = 0, Descer = 1, Primeiro = 2, Ultimo = 3 };

    explicit LogicaCamposExportacao(std::vector<DefinicaoSessao> tabela);

    // Creates one empty section per row of the table.
    void AdicionaSessoes();
    // The section of a field id; -1 when none takes it.
    int GetSessaoCampo(uint32_t campo) const;

    // Sections plus all their fields.
    long GetQtdTotal() const;
    // The section and the field index of a record (-1: the section record);
    // false outside the grid.
    bool GetLocalizacaoRegistro(long registro, int& sessao, int& indice) const;
    bool EhSessao(long registro) const;

    // Empties the sections, then appends each field to its section in the
    // order given. A field id without a section throws std::invalid_argument
    // (the sections are left empty then).
    void SetDados(const T_Lista<CQHDadosExportacaoCampo>& campos);
    // Every field, section after section, each in display order.
    void GetDados(T_Lista<CQHDadosExportacaoCampo>& campos) const;
    // The field of a record; false for a section record or outside the grid.
    bool GetCampo(long registro, CQHDadosExportacaoCampo* campo) const;
    // Appends to the end of its section; false (nothing changes) for a
    // field id without a section.
    bool AdicionaCampo(const CQHDadosExportacaoCampo& campo);
    // Replaces the field of a record; outside the grid nothing happens, a
    // section record throws std::invalid_argument.
    bool ModificaCampo(long registro, const CQHDadosExportacaoCampo& campo);
    // Removes the field of a record (copied out when asked); false for a
    // section record or outside the grid.
    bool RemoveCampo(long registro, CQHDadosExportacaoCampo* campo);
    // Empties every section and keeps them.
    void RemoveTodosCampos();
    // Removes the sections themselves.
    void Limpar() { m_sessoes.clear(); }

    bool PodeSubir(long registro) const;
    bool PodeDescer(long registro) const;
    // Moves the field of a record within its section; the number of places
    // it moved (target - old index), 0 when nothing moved or the record is
    // a section record or outside the grid.
    long Move(long registro, int operacao);

    const std::vector<CDadosSessao>& Sessoes() const { return m_sessoes; }

    // The tables of the coupon grid (three sections) and of the product
    // grid (one section for every id).
    static std::vector<DefinicaoSessao> TabelaCupom();
    static std::vector<DefinicaoSessao> TabelaProduto();

private:
    std::vector<DefinicaoSessao> m_tabela;
    std::vector<CDadosSessao> m_sessoes;
};
