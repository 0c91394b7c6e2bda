#pragma once
// CRegistroQHDadosMapaResumo: the keys of the maps the list shows and a
// cache of their records, read by key through the document's rules object
// (its shared data connection). A read that answers fewer maps than keys (a
// map removed by another machine) fills only the keys it answered: a
// missing key reads as an empty map with that key, and a whole re-read that
// answers nothing leaves the cached copy as it was.

#include <cstdint>

#include "framework/QHZVRegistroClasse.h"
#include "vbresumo/logica/MyQHDadosMapaResumo.h"

class CQHBaseParaRotinas;

class CRegistroQHDadosMapaResumo : public CQHZVRegistroClasse<uint64_t, CMyQHDadosMapaResumo> {
public:
    // The routine object whose connection reads the maps (borrowed).
    void SetRotinas(CQHBaseParaRotinas* rotinas) { m_rotinas = rotinas; }

    long LeRegistros(int quantidade, const uint64_t* chaves,
                     CMyQHDadosMapaResumo* registros) override {
        return CarregaRegistros(quantidade, chaves, registros);
    }
    uint64_t GetChave(const CMyQHDadosMapaResumo& registro) const override {
        return registro.GetChaveCompostaMapaResumo();
    }

    // The maps of the keys without their totaliser lists (parts 1); a failed
    // read is the fatal report 382833.
    long CarregaRegistros(int quantidade, const uint64_t* chaves, CMyQHDadosMapaResumo* registros);
    // Reads the map at a list position whole (parts 0xFFFF) and puts it in
    // place of the cached copy; a failed read is the fatal report 382825.
    // False when nothing was read (the cached copy stays).
    bool RecarregaRegistro(int posicao);

private:
    CQHBaseParaRotinas* m_rotinas = nullptr;
};
