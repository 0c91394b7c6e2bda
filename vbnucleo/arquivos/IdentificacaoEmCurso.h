#pragma once
// The PAF identification file may still be in the writing, its digests on a
// worker thread beside a program's first window: readers of the stored
// identification or of the file have it finished first through this hook,
// which that writer sets (vbnucleo/fiscais/IdentificacaoEmParalelo.h).

// The writer's step that waits for the digests when they are still running
// and writes the file once; callable from any thread. Null: nothing pending.
void DefineConclusaoIdentificacao(void (*conclui)());
// Returns once no identification is left to write (at once when none is).
void ConcluiIdentificacaoPendente();
