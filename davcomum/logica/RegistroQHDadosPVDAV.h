#pragma once
// The registry of a pre-sale or DAV list: the keys the filter selected and
// the records read so far, first without their parts for the list, again
// whole when one is selected.

#include <cstdint>

#include "davcomum/logica/ProgramaPVDAV.h"
#include "framework/QHZVRegistroClasse.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"

class CQHAcesso;

class CMyQHDadosPVDAV : public CQHDadosPVDAV {
public:
    ~CMyQHDadosPVDAV() override = default;
};

class CRegistroQHDadosPVDAV : public CQHZVRegistroClasse<uint64_t, CMyQHDadosPVDAV> {
public:
    explicit CRegistroQHDadosPVDAV(const ProgramaPVDAV& programa) : m_programa(&programa) {}
    // The record-list document builds its registry without arguments and
    // names its program right after (the pre-sale program until then).
    CRegistroQHDadosPVDAV() : m_programa(&kProgramaPreVenda) {}
    void SetPrograma(const ProgramaPVDAV& programa) { m_programa = &programa; }

    // The connection the records are read through (the rules'); borrowed.
    void SetConexao(CQHAcesso* conexao) { m_conexao = conexao; }

    // Each returned record goes into the slot of its own key; slots of keys
    // the data layer did not return stay as they were. A failed read is the
    // program's fatal report.
    long LeRegistros(int quantidade, const uint64_t* chaves, CMyQHDadosPVDAV* registros) override;
    uint64_t GetChave(const CMyQHDadosPVDAV& registro) const override {
        return registro.GetChaveCompostaPVDAV();
    }

    // Reads the record at the list position again with all its parts and
    // replaces the cached copy; an answer without that record (removed
    // meanwhile) keeps the cached copy. False when the answer held no
    // record of that key.
    bool RecarregaRegistro(int posicao);

private:
    [[noreturn]] void Fatal(long status, const FatalPVDAV& fatal);

    const ProgramaPVDAV* m_programa;
    CQHAcesso* m_conexao = nullptr;
};
